<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppError</name>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Índice fora do intervalo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Índice de matriz de propriedade inválido</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the main window hidden in the notification area.</source>
        <translation>Iniciar com a janela principal oculta na área de notificação.</translation>
    </message>
    <message>
        <source>Print the history on standard output, without a window (linetally report --help).</source>
        <translation>Imprimir o histórico na saída padrão, sem janela (linetally report --help).</translation>
    </message>
    <message>
        <source>| report [options]</source>
        <extracomment>The rest of the usage line after [startup]: &quot;report&quot; is the command&apos;s name.</extracomment>
        <translation>| report [opções]</translation>
    </message>
    <message>
        <source>Logs the time this computer spends online over dial-up links.

Usage database: %1 when that file exists,
otherwise %2
(copied at the first start from %3).</source>
        <translation>Registra o tempo que este computador passa on-line por conexões discadas.

Banco de dados de uso: %1 quando esse arquivo existe;
caso contrário, %2
(copiado de %3 na primeira inicialização).</translation>
    </message>
    <message>
        <source>Print where the plan stands, for status bars and monitoring, without a window (linetally status --help).</source>
        <translation>Imprimir a situação do plano, para barras de status e monitoramento, sem janela (linetally status --help).</translation>
    </message>
    <message>
        <source>| status [options]</source>
        <extracomment>The rest of the usage line after [startup] | report [options]: &quot;status&quot; is the command&apos;s name.</extracomment>
        <translation>| status [opções]</translation>
    </message>
</context>
<context>
    <name>ConnectionList</name>
    <message>
        <source>No dial up connections detected !!</source>
        <extracomment>The one item of the connection lists when the phonebook cannot be listed.</extracomment>
        <translation>Nenhuma conexão discada detectada!!</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Could not open the file: %1.</source>
        <translation>Não foi possível abrir o arquivo: %1.</translation>
    </message>
</context>
<context>
    <name>DatabaseErrors</name>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Uso inválido de Null</translation>
    </message>
    <message>
        <source>The database engine reported an error.</source>
        <translation>O mecanismo de banco de dados relatou um erro.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Nenhum registro atual.</translation>
    </message>
    <message>
        <source>Not enough space on disk.</source>
        <translation>Espaço insuficiente no disco.</translation>
    </message>
    <message>
        <source>Disk or network error.</source>
        <translation>Erro de disco ou de rede.</translation>
    </message>
    <message>
        <source>Cannot execute a select query.</source>
        <translation>Não é possível executar uma consulta de seleção.</translation>
    </message>
    <message>
        <source>Invalid operation.</source>
        <translation>Operação inválida.</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Erro de conversão de tipo de dados.</translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation>As alterações solicitadas na tabela não foram bem-sucedidas porque criariam valores duplicados no índice, na chave primária ou no relacionamento.</translation>
    </message>
    <message>
        <source>Could not find file.</source>
        <translation>Não foi possível encontrar o arquivo.</translation>
    </message>
    <message>
        <source>Could not open the file; it is read-only or you do not have permission to use it.</source>
        <translation>Não foi possível abrir o arquivo; ele é somente leitura ou você não tem permissão para usá-lo.</translation>
    </message>
    <message>
        <source>Another program&apos;s write to the file was left unfinished; it must be completed first: start Linetally once, or run sqlite3 on the file.</source>
        <translation>Uma gravação de outro programa no arquivo ficou incompleta e precisa ser concluída primeiro: inicie o Linetally uma vez ou execute o sqlite3 no arquivo.</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1.</source>
        <translation>Parâmetros insuficientes. Era esperado 1.</translation>
    </message>
    <message>
        <source>Syntax error in query expression.</source>
        <translation>Erro de sintaxe na expressão da consulta.</translation>
    </message>
    <message>
        <source>The database engine cannot find the input table or query.</source>
        <translation>O mecanismo de banco de dados não encontra a tabela ou consulta de entrada.</translation>
    </message>
    <message>
        <source>The specified field could refer to more than one table listed in the FROM clause of the statement.</source>
        <translation>O campo especificado pode se referir a mais de uma tabela listada na cláusula FROM da instrução.</translation>
    </message>
    <message>
        <source>Undefined function in expression.</source>
        <translation>Função não definida na expressão.</translation>
    </message>
    <message>
        <source>The INSERT INTO statement contains an unknown field name.</source>
        <translation>A instrução INSERT INTO contém um nome de campo desconhecido.</translation>
    </message>
    <message>
        <source>Invalid SQL statement; expected &apos;DELETE&apos;, &apos;INSERT&apos;, &apos;PROCEDURE&apos;, &apos;SELECT&apos;, or &apos;UPDATE&apos;.</source>
        <translation>Instrução SQL inválida; esperava-se &apos;DELETE&apos;, &apos;INSERT&apos;, &apos;PROCEDURE&apos;, &apos;SELECT&apos; ou &apos;UPDATE&apos;.</translation>
    </message>
    <message>
        <source>Syntax error in FROM clause.</source>
        <translation>Erro de sintaxe na cláusula FROM.</translation>
    </message>
    <message>
        <source>Syntax error in INSERT INTO statement.</source>
        <translation>Erro de sintaxe na instrução INSERT INTO.</translation>
    </message>
    <message>
        <source>The statement includes a reserved word or an argument name that is misspelled or missing, or the punctuation is incorrect.</source>
        <translation>A instrução contém uma palavra reservada ou um nome de argumento escrito incorretamente ou ausente, ou a pontuação está incorreta.</translation>
    </message>
    <message>
        <source>Characters found after end of SQL statement.</source>
        <translation>Caracteres encontrados após o fim da instrução SQL.</translation>
    </message>
    <message>
        <source>Could not update; currently locked.</source>
        <translation>Não foi possível atualizar; bloqueado no momento.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation>A operação não é suportada para este tipo de objeto.</translation>
    </message>
    <message>
        <source>Could not update; currently locked by another user.</source>
        <translation>Não foi possível atualizar; bloqueado no momento por outro usuário.</translation>
    </message>
    <message>
        <source>Item not found in this collection.</source>
        <translation>Item não encontrado nesta coleção.</translation>
    </message>
    <message>
        <source>Unrecognized database format.</source>
        <translation>Formato de banco de dados não reconhecido.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Objeto inválido ou não mais definido.</translation>
    </message>
</context>
<context>
    <name>DialectLexer</name>
    <message>
        <source>%1 at position %2.</source>
        <translation>%1 na posição %2.</translation>
    </message>
    <message>
        <source>the end of the statement</source>
        <translation>o fim da instrução</translation>
    </message>
    <message>
        <source>the string &apos;%1&apos;</source>
        <translation>a string &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unexpected character U+0000</source>
        <translation>Caractere inesperado U+0000</translation>
    </message>
    <message>
        <source>Malformed number &apos;%1&apos;</source>
        <translation>Número malformado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Missing &apos;]&apos; for the name opened</source>
        <translation>Falta &apos;]&apos; para o nome aberto</translation>
    </message>
    <message>
        <source>Invalid bracketed name &apos;[%1]&apos;</source>
        <translation>Nome entre colchetes inválido &apos;[%1]&apos;</translation>
    </message>
    <message>
        <source>Missing closing quote for the string opened</source>
        <translation>Falta a aspa de fechamento da string aberta</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos;</source>
        <translation>Caractere inesperado &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DialectParser</name>
    <message>
        <source>The expression at position %1 is nested too deeply.</source>
        <translation>A expressão na posição %1 está aninhada em profundidade excessiva.</translation>
    </message>
    <message>
        <source>Found %1 at position %2 where %3 was expected.</source>
        <translation>Encontrou-se %1 na posição %2, onde se esperava %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2 is not supported by this engine.</source>
        <translation>&apos;%1&apos; na posição %2 não é suportado por este mecanismo.</translation>
    </message>
    <message>
        <source>Found %1 at position %2.</source>
        <translation>Encontrou-se %1 na posição %2.</translation>
    </message>
    <message>
        <source>a parameter name</source>
        <translation>um nome de parâmetro</translation>
    </message>
    <message>
        <source>Parameter %1 at position %2 is declared twice.</source>
        <translation>O parâmetro %1 na posição %2 foi declarado duas vezes.</translation>
    </message>
    <message>
        <source>the parameter type NUMBER, DATETIME or TEXT</source>
        <translation>o tipo de parâmetro NUMBER, DATETIME ou TEXT</translation>
    </message>
    <message>
        <source>an output name after AS</source>
        <translation>um nome de saída após AS</translation>
    </message>
    <message>
        <source>a table name</source>
        <translation>um nome de tabela</translation>
    </message>
    <message>
        <source>&apos;,&apos;, WHERE, GROUP BY or the end of the statement</source>
        <translation>&apos;,&apos;, WHERE, GROUP BY ou o fim da instrução</translation>
    </message>
    <message>
        <source>a field name</source>
        <translation>um nome de campo</translation>
    </message>
    <message>
        <source>%1 fields but %2 values in the VALUES list at position %3.</source>
        <translation>%1 campos, mas %2 valores na lista VALUES na posição %3.</translation>
    </message>
    <message>
        <source>a field name after &apos;.&apos;</source>
        <translation>um nome de campo após &apos;.&apos;</translation>
    </message>
    <message>
        <source>an expression</source>
        <translation>uma expressão</translation>
    </message>
</context>
<context>
    <name>DialectTranslator</name>
    <message>
        <source>&apos;%1&apos; at position %2.</source>
        <translation>&apos;%1&apos; na posição %2.</translation>
    </message>
    <message>
        <source>The statement at position %1 is too complex.</source>
        <translation>A instrução na posição %1 é complexa demais.</translation>
    </message>
    <message>
        <source>Wrong number of arguments for &apos;%1&apos; at position %2.</source>
        <translation>Número errado de argumentos para &apos;%1&apos; na posição %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2 is neither a declared parameter nor a field of the tables of the statement.</source>
        <translation>&apos;%1&apos; na posição %2 não é um parâmetro declarado nem um campo das tabelas da instrução.</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>%1 Hours,%2 Minutes.</source>
        <extracomment>%1 whole hours, %2 minutes left over (0 to 59); always the plural words, no blank after the comma.</extracomment>
        <translation>%1 horas,%2 minutos.</translation>
    </message>
</context>
<context>
    <name>EditedSettingsFile</name>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho/arquivo</translation>
    </message>
</context>
<context>
    <name>LeftOverPeriods</name>
    <message>
        <source> The online period is kept in %1 and is recorded at the next start, or as soon as another period is recorded.</source>
        <extracomment>Follows the description of an error; keep the blank at the start. %1 is a file&apos;s path.</extracomment>
        <translation> O período de conexão fica guardado em %1 e será registrado na próxima inicialização ou assim que outro período for registrado.</translation>
    </message>
    <message>
        <source>The online period left by an earlier run cannot be read (%1). The file is kept as %2.</source>
        <translation>O período de conexão deixado por uma execução anterior não pode ser lido (%1). O arquivo foi guardado como %2.</translation>
    </message>
</context>
<context>
    <name>MainWindowTexts</name>
    <message>
        <source>C&amp;onnect</source>
        <extracomment>Button and tray item: dial the chosen connection. Must differ from &quot;Disc&amp;onnect&quot;.</extracomment>
        <translation>C&amp;onectar</translation>
    </message>
    <message>
        <source>Disc&amp;onnect</source>
        <extracomment>Button and tray item: hang up the current connection. Must differ from &quot;C&amp;onnect&quot;.</extracomment>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Button and tray item: start monitoring. Must differ from &quot;&amp;Stop&quot;.</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Button and tray item: stop monitoring. Must differ from &quot;&amp;Start&quot;.</extracomment>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>H&amp;ide</source>
        <extracomment>Button and tray item: hide the main window in the notification area.</extracomment>
        <translation>Ocu&amp;ltar</translation>
    </message>
    <message>
        <source>Sh&amp;ow</source>
        <extracomment>Tray item: show the hidden main window.</extracomment>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <extracomment>Button and tray item: opens the history window.</extracomment>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <extracomment>Button and tray item: opens the settings window.</extracomment>
        <translation>Con&amp;figurações...</translation>
    </message>
    <message>
        <source>Active</source>
        <extracomment>Monitor status: monitoring is on.</extracomment>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <extracomment>Monitor status: monitoring is off.</extracomment>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Online</source>
        <extracomment>Line status: an online period is current.</extracomment>
        <translation>On-line</translation>
    </message>
    <message>
        <source>Offline</source>
        <extracomment>Line status: no online period is current.</extracomment>
        <translation>Off-line</translation>
    </message>
    <message>
        <source>Can&apos;t hangup connection!!</source>
        <translation>Não foi possível desligar a conexão!!</translation>
    </message>
    <message>
        <source>Linetally cannot hide: there is no notification area to show it again from.</source>
        <translation>O Linetally não pode ser ocultado: não há uma área de notificação de onde mostrá-lo de novo.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error number: %1</source>
        <extracomment>The first line of the error box: %1 the error&apos;s number.</extracomment>
        <translation>Número do erro: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <extracomment>The second line of the error box: %1 the error&apos;s description.</extracomment>
        <translation>Descrição: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
</context>
<context>
    <name>PasswordForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PasswordHash</name>
    <message>
        <source>The password functions are not available</source>
        <translation>As funções de senha não estão disponíveis</translation>
    </message>
    <message>
        <source>The stored password cannot be checked: %1. The settings file has been changed outside the program, so the password is taken as wrong. To set a new one, remove the lines RequirePassword and Password from the settings file Linetally.conf.</source>
        <translation>A senha armazenada não pode ser verificada: %1. O arquivo de configurações foi alterado fora do programa, por isso a senha é considerada incorreta. Para definir uma nova, remova as linhas RequirePassword e Password do arquivo de configurações Linetally.conf.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>it is not a password hash this program writes</source>
        <translation>não é um hash de senha que este programa grava</translation>
    </message>
    <message>
        <source>its hash asks for m=%1 KiB of memory, t=%2 passes and p=%3 lanes, more than this program ever writes (at most m=%4, t=%5, p=%6)</source>
        <translation>o hash pede m=%1 KiB de memória, t=%2 passagens e p=%3 vias, mais do que este programa jamais grava (no máximo m=%4, t=%5, p=%6)</translation>
    </message>
</context>
<context>
    <name>PasswordTexts</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Invalid Password, try again!</source>
        <translation>Senha incorreta, tente novamente!</translation>
    </message>
    <message>
        <source>Invalid Old Password, try again!</source>
        <translation>Senha antiga incorreta, tente novamente!</translation>
    </message>
    <message>
        <source>Please Check that the two passwords are the same.</source>
        <translation>Verifique se as duas senhas são iguais.</translation>
    </message>
</context>
<context>
    <name>PeriodCheckpoint</name>
    <message>
        <source>Path/File access error: cannot move %1: %2</source>
        <translation>Erro de acesso ao caminho/arquivo: não é possível mover %1: %2</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>o número %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>o texto “%1”</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>um array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>um objeto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 não é um texto</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>o nome está vazio</translation>
    </message>
    <message>
        <source>%1 holds control characters</source>
        <translation>%1 contém caracteres de controle</translation>
    </message>
    <message>
        <source>%1 is not a time of day</source>
        <translation>%1 não é uma hora do dia</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 não é uma data</translation>
    </message>
    <message>
        <source>%1 is not a whole number of minutes</source>
        <translation>%1 não é um número inteiro de minutos</translation>
    </message>
    <message>
        <source>%1 is neither true nor false</source>
        <translation>%1 não é verdadeiro nem falso</translation>
    </message>
    <message>
        <source>%1 is not a date and time</source>
        <translation>%1 não é uma data e hora</translation>
    </message>
    <message>
        <source>%1 minutes counted, but no time of the last one</source>
        <translation>%1 minutos contados, mas sem a hora do último</translation>
    </message>
    <message>
        <source>a last counted minute, but no minutes</source>
        <translation>um último minuto contado, mas nenhum minuto</translation>
    </message>
    <message>
        <source>its days (%1 to %2) lie after today, %3</source>
        <translation>os seus dias (%1 a %2) ficam depois de hoje, %3</translation>
    </message>
    <message>
        <source>it began on %1, more than %2 days before today, %3</source>
        <translation>ele começou em %1, mais de %2 dias antes de hoje, %3</translation>
    </message>
    <message>
        <source>its last counted minute (%1) lies before its start (%2)</source>
        <translation>o seu último minuto contado (%1) fica antes do seu início (%2)</translation>
    </message>
    <message>
        <source>%1 minutes do not fit between its start (%2) and its last counted minute (%3)</source>
        <translation>%1 minutos não cabem entre o seu início (%2) e o seu último minuto contado (%3)</translation>
    </message>
    <message>
        <source>Path/File access error: cannot create %1: %2</source>
        <translation>Erro de acesso ao caminho/arquivo: não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erro de acesso ao caminho/arquivo: %1</translation>
    </message>
    <message>
        <source>Path/File access error: cannot remove %1: %2</source>
        <translation>Erro de acesso ao caminho/arquivo: não é possível remover %1: %2</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>not a checkpoint (%1 at byte %2)</source>
        <translation>não é um ponto de verificação (%1 no byte %2)</translation>
    </message>
    <message>
        <source>not a checkpoint (a JSON array, not an object)</source>
        <translation>não é um ponto de verificação (um array JSON, não um objeto)</translation>
    </message>
    <message>
        <source>not a checkpoint (its format is %1)</source>
        <translation>não é um ponto de verificação (o seu formato é %1)</translation>
    </message>
    <message>
        <source>its version is %1, not a number</source>
        <translation>a sua versão é %1, não um número</translation>
    </message>
    <message>
        <source>version %1 is not known</source>
        <translation>a versão %1 não é conhecida</translation>
    </message>
    <message>
        <source>incomplete: no &quot;%1&quot;</source>
        <translation>incompleto: falta “%1”</translation>
    </message>
    <message>
        <source>not a period this program counted: %1</source>
        <translation>não é um período que este programa contou: %1</translation>
    </message>
</context>
<context>
    <name>PeriodStep</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
    <message>
        <source>Unknown Date!!</source>
        <translation>Data desconhecida!!</translation>
    </message>
</context>
<context>
    <name>PlanFeature</name>
    <message>
        <source>&amp;Usage...</source>
        <extracomment>The tray menu&apos;s item that opens the usage window.</extracomment>
        <translation>&amp;Consumo...</translation>
    </message>
</context>
<context>
    <name>PlanInput</name>
    <message>
        <source>The cycle starts on a day from 1 to 28.</source>
        <translation>O ciclo começa em um dia de 1 a 28.</translation>
    </message>
    <message>
        <source>The limit in minutes is a whole number from 0 (no limit) to %1.</source>
        <translation>O limite em minutos é um número inteiro de 0 (sem limite) a %1.</translation>
    </message>
    <message>
        <source>The limit in megabytes is a whole number from 0 (no limit) to %1.</source>
        <translation>O limite em megabytes é um número inteiro de 0 (sem limite) a %1.</translation>
    </message>
    <message>
        <source>Choose all connections or one connection.</source>
        <translation>Escolha todas as conexões ou uma conexão.</translation>
    </message>
    <message>
        <source>The warning comes at a percentage from 1 to 99.</source>
        <translation>O aviso vem em uma porcentagem de 1 a 99.</translation>
    </message>
    <message>
        <source>A pack has from 1 to %1 days.</source>
        <translation>Um pacote tem de 1 a %1 dias.</translation>
    </message>
    <message>
        <source>The pack starts on a day written dd/mm/yyyy.</source>
        <translation>O pacote começa em um dia escrito dd/mm/aaaa.</translation>
    </message>
</context>
<context>
    <name>PlanSettings</name>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho/arquivo</translation>
    </message>
    <message>
        <source>the settings file cannot be read: %1</source>
        <translation>o arquivo de configurações não pode ser lido: %1</translation>
    </message>
    <message>
        <source>the settings file %1 is not in the form of a settings file</source>
        <translation>o arquivo de configurações %1 não está no formato de um arquivo de configurações</translation>
    </message>
    <message>
        <source>Kind %1 is neither monthly nor pack</source>
        <translation>Kind %1 não é monthly nem pack</translation>
    </message>
    <message>
        <source>is no number of days from 1 to %1</source>
        <translation>não é um número de dias de 1 a %1</translation>
    </message>
    <message>
        <source>a pack needs its number of days, PackDays</source>
        <translation>um pacote precisa do seu número de dias, PackDays</translation>
    </message>
    <message>
        <source>a pack needs its first day, PackStart</source>
        <translation>um pacote precisa do seu primeiro dia, PackStart</translation>
    </message>
    <message>
        <source>PackStart %1 is no first day of a pack (YYYY-MM-DD, its days in the years 100 to 9999)</source>
        <translation>PackStart %1 não é o primeiro dia de um pacote (AAAA-MM-DD, com os seus dias nos anos de 100 a 9999)</translation>
    </message>
    <message>
        <source>is no day from 1 to 28</source>
        <translation>não é um dia de 1 a 28</translation>
    </message>
    <message>
        <source>is no whole number from 0 to %1</source>
        <translation>não é um número inteiro de 0 a %1</translation>
    </message>
    <message>
        <source>is neither 0 nor 1</source>
        <translation>não é 0 nem 1</translation>
    </message>
    <message>
        <source>Scope %1 is no connection&apos;s name</source>
        <translation>Scope %1 não é o nome de uma conexão</translation>
    </message>
    <message>
        <source>AllConnections=0 names no connection in Scope</source>
        <translation>AllConnections=0, mas Scope não indica nenhuma conexão</translation>
    </message>
    <message>
        <source>is no percentage from 1 to 99</source>
        <translation>não é uma porcentagem de 1 a 99</translation>
    </message>
    <message>
        <source>The plan in the settings cannot be used (%1): no plan applies.</source>
        <translation>O plano das configurações não pode ser usado (%1): nenhum plano em vigor.</translation>
    </message>
</context>
<context>
    <name>PlanStanding</name>
    <message>
        <source>%1 minutes (no limit)</source>
        <translation>%1 minutos (sem limite)</translation>
    </message>
    <message>
        <source>%1 of %2 minutes (%3 %)</source>
        <extracomment>%1 the minutes used, %2 the limit, %3 the percentage of the limit used.</extracomment>
        <translation>%1 de %2 minutos (%3%)</translation>
    </message>
    <message>
        <source>No traffic recorded (limit %1)</source>
        <translation>Nenhum tráfego registrado (limite %1)</translation>
    </message>
    <message>
        <source>No traffic recorded</source>
        <translation>Nenhum tráfego registrado</translation>
    </message>
    <message>
        <source>%1 (no limit)</source>
        <extracomment>%1 the data used (&quot;850 MB&quot;).</extracomment>
        <translation>%1 (sem limite)</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 %)</source>
        <extracomment>%1 the data used (&quot;850 MB&quot;), %2 the limit (&quot;1.0 GB&quot;), %3 the percentage of the limit used.</extracomment>
        <translation>%1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>%1 day left, until %2</source>
        <extracomment>%1 is 1; %2 the cycle&apos;s last day.</extracomment>
        <translation>%1 dia restante, até %2</translation>
    </message>
    <message>
        <source>%1 days left, until %2</source>
        <extracomment>%1 the days left of the cycle (not 1); %2 the cycle&apos;s last day.</extracomment>
        <translation>%1 dias restantes, até %2</translation>
    </message>
    <message>
        <source>At this rate: %1 of %2 minutes</source>
        <extracomment>The projection: %1 the minutes the cycle will have used at this rate, %2 the limit.</extracomment>
        <translation>Neste ritmo: %1 de %2 minutos</translation>
    </message>
    <message>
        <source>At this rate: %1 minutes</source>
        <translation>Neste ritmo: %1 minutos</translation>
    </message>
    <message>
        <source>; %1 of %2</source>
        <extracomment>After the projected minutes: %1 the data projected, %2 the limit.</extracomment>
        <translation>; %1 de %2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>%1 the projection of the minutes (and the data), %2 the cycle&apos;s last day.</extracomment>
        <translation>%1 até %2</translation>
    </message>
    <message>
        <source>The minutes and the data are used up</source>
        <translation>Os minutos e os dados estão esgotados</translation>
    </message>
    <message>
        <source>The minutes are used up</source>
        <translation>Os minutos estão esgotados</translation>
    </message>
    <message>
        <source>The data is used up</source>
        <translation>Os dados estão esgotados</translation>
    </message>
    <message>
        <source>At this rate the minutes run out on %1, the data on %2</source>
        <translation>Neste ritmo, os minutos acabam em %1, e os dados em %2</translation>
    </message>
    <message>
        <source>at this rate the minutes run out on %1, the data on %2</source>
        <extracomment>Follows &quot;The minutes are used up; &quot; or the like.</extracomment>
        <translation>neste ritmo, os minutos acabam em %1, e os dados em %2</translation>
    </message>
    <message>
        <source>At this rate the minutes run out on %1</source>
        <translation>Neste ritmo, os minutos acabam em %1</translation>
    </message>
    <message>
        <source>at this rate the minutes run out on %1</source>
        <extracomment>Follows &quot;The data is used up; &quot;.</extracomment>
        <translation>neste ritmo, os minutos acabam em %1</translation>
    </message>
    <message>
        <source>At this rate the data runs out on %1</source>
        <translation>Neste ritmo, os dados acabam em %1</translation>
    </message>
    <message>
        <source>at this rate the data runs out on %1</source>
        <extracomment>Follows &quot;The minutes are used up; &quot;.</extracomment>
        <translation>neste ritmo, os dados acabam em %1</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1 a %2, %3</translation>
    </message>
    <message>
        <source>all connections</source>
        <translation>todas as conexões</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <extracomment>A pack still to come: %1 its days, %2 its first day, %3 its last day.</extracomment>
        <translation>%1 dias, de %2 a %3</translation>
    </message>
    <message>
        <source>None: the pack ended on %1</source>
        <extracomment>%1 the pack&apos;s last day.</extracomment>
        <translation>Nenhum: o pacote terminou em %1</translation>
    </message>
    <message>
        <source>The pack starts on %1.</source>
        <translation>O pacote começa em %1.</translation>
    </message>
    <message>
        <source>The pack ended on %1: no limit applies until a new one is entered.</source>
        <translation>O pacote terminou em %1: sem limite até que outro pacote seja informado.</translation>
    </message>
    <message>
        <source>Pack:</source>
        <translation>Pacote:</translation>
    </message>
    <message>
        <source>Cycle:</source>
        <translation>Ciclo:</translation>
    </message>
    <message>
        <source>You can use %1 minutes and %2 a day until %3</source>
        <translation>Você pode usar %1 minutos e %2 por dia até %3</translation>
    </message>
    <message>
        <source>You can use %1 minutes a day until %2</source>
        <translation>Você pode usar %1 minutos por dia até %2</translation>
    </message>
    <message>
        <source>You can use %1 a day until %2</source>
        <translation>Você pode usar %1 por dia até %2</translation>
    </message>
    <message>
        <source>Plan: the pack starts on %1</source>
        <translation>Plano: o pacote começa em %1</translation>
    </message>
    <message>
        <source>Plan: the pack ended on %1</source>
        <translation>Plano: o pacote terminou em %1</translation>
    </message>
    <message>
        <source>%1 % of minutes</source>
        <translation>%1% dos minutos</translation>
    </message>
    <message>
        <source>%1 % of data</source>
        <translation>%1% dos dados</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>1 dia restante</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>%1 dias restantes</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plano: %1</translation>
    </message>
</context>
<context>
    <name>PlanWarnings</name>
    <message>
        <source>%1 in the cycle.</source>
        <extracomment>The second line of a plan notice: %1 the days left (&quot;12 days left, until 14/01/2027&quot;).</extracomment>
        <translation>Ciclo: %1.</translation>
    </message>
    <message>
        <source>The line is being hung up, as the plan asks.</source>
        <translation>A linha está sendo desligada, como o plano pede.</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Linetally: plan limit reached</source>
        <translation>Linetally: limite do plano atingido</translation>
    </message>
    <message>
        <source>Linetally: %1 % of the plan used</source>
        <extracomment>A notice&apos;s title: %1 the percentage of the plan&apos;s limit used.</extracomment>
        <translation>Linetally: %1% do plano usado</translation>
    </message>
    <message>
        <source>Minutes used: %1 of %2.</source>
        <extracomment>A notice&apos;s first line: %1 the minutes used, %2 the limit in minutes.</extracomment>
        <translation>Minutos usados: %1 de %2.</translation>
    </message>
    <message>
        <source>Data used: %1 of %2.</source>
        <extracomment>A notice&apos;s first line: %1 the data used (&quot;850 MB&quot;), %2 the limit (&quot;1.0 GB&quot;).</extracomment>
        <translation>Dados usados: %1 de %2.</translation>
    </message>
</context>
<context>
    <name>PppdDialup</name>
    <message>
        <source>The dial-up connections of pppd cannot be listed: the folder %1 cannot be read (%2).</source>
        <extracomment>%1 a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>As conexões discadas do pppd não podem ser listadas: a pasta %1 não pode ser lida (%2).</translation>
    </message>
    <message>
        <source>Only root and the members of the group %1 may read it. To become a member, run</source>
        <extracomment>%1 a group&apos;s name. The next line is the command that does it.</extracomment>
        <translation>Somente o root e os membros do grupo %1 podem lê-la. Para se tornar membro, execute</translation>
    </message>
    <message>
        <source>then log out and log in again.</source>
        <extracomment>After the command that makes the user a member of the group.</extracomment>
        <translation>e depois encerre a sessão e entre novamente.</translation>
    </message>
</context>
<context>
    <name>ProcessStarter</name>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Não é possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2.</source>
        <translation>%1 foi encerrado pelo sinal %2.</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2.</source>
        <translation>%1 terminou com status de saída %2.</translation>
    </message>
</context>
<context>
    <name>QSettingsStorage</name>
    <message>
        <source>line %1, %2,</source>
        <translation>linha %1, %2,</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte</source>
        <translation>%1 contém um byte NUL</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text</source>
        <translation>%1 contém bytes que não são texto UTF-8</translation>
    </message>
    <message>
        <source>%1 begins with a byte order mark</source>
        <translation>%1 começa com uma marca de ordem de bytes</translation>
    </message>
    <message>
        <source>%1 opens a section name without closing it with &apos;]&apos;</source>
        <translation>%1 abre um nome de seção sem fechá-lo com &apos;]&apos;</translation>
    </message>
    <message>
        <source>%1 is neither a section, a setting nor a comment</source>
        <translation>%1 não é uma seção, uma configuração nem um comentário</translation>
    </message>
    <message>
        <source>The settings file %1.</source>
        <translation>O arquivo de configurações %1.</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>ele não está no formato de configurações</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2.</source>
        <translation>O arquivo de configurações %1 não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>Path/File access error: cannot move %1: %2</source>
        <translation>Erro de acesso ao caminho/arquivo: não é possível mover %1: %2</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read.</source>
        <translation>O arquivo de configurações %1 não pode ser lido.</translation>
    </message>
</context>
<context>
    <name>QueryDef</name>
    <message>
        <source>(&apos;%1&apos; has no value)</source>
        <translation>(&apos;%1&apos; não tem valor)</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>não é possível definir as permissões de %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>cannot close %1: %2</source>
        <translation>não é possível fechar %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>não é possível substituir %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>cannot write the output: %1</source>
        <extracomment>%1 why the output cannot be written.</extracomment>
        <translation>não é possível gravar a saída: %1</translation>
    </message>
    <message>
        <source>settings: %1</source>
        <extracomment>%1 what is wrong with the settings file.</extracomment>
        <translation>configurações: %1</translation>
    </message>
    <message>
        <source>%1 (see linetally report --help)</source>
        <extracomment>%1 what is wrong with the command line.</extracomment>
        <translation>%1 (veja linetally report --help)</translation>
    </message>
</context>
<context>
    <name>ReportFormats</name>
    <message>
        <source>Week</source>
        <extracomment>A column of linetally report --by week: the week (2026-W51).</extracomment>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>A column of linetally report --by month: the month (2026-12).</extracomment>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>A column of linetally report --by year: the year.</extracomment>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source> (the last row written may be cut short)</source>
        <extracomment>Follows why the output could not be written; keep the blank at the start.</extracomment>
        <translation> (a última linha gravada pode ter ficado incompleta)</translation>
    </message>
</context>
<context>
    <name>ReportRequest</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The choices of an option: %1 all but the last, joined by &quot;, &quot;, %2 the last (&quot;text, csv or json&quot;).</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos;.</source>
        <translation>Falta um valor após &apos;--%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 foi informado mais de uma vez.</translation>
    </message>
    <message>
        <source>--list-connections goes with --database only, not with --%1.</source>
        <translation>--list-connections só pode ser usado com --database, não com --%1.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be combined.</source>
        <translation>--%1 e --%2 não podem ser combinados.</translation>
    </message>
    <message>
        <source>--by takes %1, not &apos;%2&apos;.</source>
        <translation>--by aceita %1, não &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--from: &apos;%1&apos; is not a day (YYYY-MM-DD).</source>
        <translation>--from: &apos;%1&apos; não é um dia (AAAA-MM-DD).</translation>
    </message>
    <message>
        <source>--to: &apos;%1&apos; is not a day (YYYY-MM-DD).</source>
        <translation>--to: &apos;%1&apos; não é um dia (AAAA-MM-DD).</translation>
    </message>
    <message>
        <source>--month: &apos;%1&apos; is not a month (YYYY-MM).</source>
        <translation>--month: &apos;%1&apos; não é um mês (AAAA-MM).</translation>
    </message>
    <message>
        <source>--year: &apos;%1&apos; is not a year (YYYY).</source>
        <translation>--year: &apos;%1&apos; não é um ano (AAAA).</translation>
    </message>
    <message>
        <source>--to %1 is before --from %2.</source>
        <translation>--to %1 é anterior a --from %2.</translation>
    </message>
    <message>
        <source>The period would end on %1, before it starts on %2.</source>
        <translation>O período terminaria em %1, antes de começar em %2.</translation>
    </message>
    <message>
        <source>--top: &apos;%1&apos; is not a number of rows (1 or more).</source>
        <translation>--top: &apos;%1&apos; não é um número de linhas (1 ou mais).</translation>
    </message>
    <message>
        <source>--top goes with --by day, week, month or connection, not --by %1.</source>
        <translation>--top só pode ser usado com --by day, week, month ou connection, não com --by %1.</translation>
    </message>
    <message>
        <source>--sort goes with --top.</source>
        <translation>--sort só pode ser usado com --top.</translation>
    </message>
    <message>
        <source>--sort takes %1, not &apos;%2&apos;.</source>
        <translation>--sort aceita %1, não &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--format takes %1, not &apos;%2&apos;.</source>
        <translation>--format aceita %1, não &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--database needs a file name.</source>
        <translation>--database precisa de um nome de arquivo.</translation>
    </message>
    <message>
        <source>Usage: linetally report [--from YYYY-MM-DD] [--to YYYY-MM-DD | --today | --month YYYY-MM | --year YYYY |
                        --cycle] [--by period|day|week|month|year|connection|total]
                        [--top N [--sort minutes|bytes]] [--connection NAME]
                        [--format text|csv|json] [--database FILE]
       linetally report --list-connections [--database FILE]
Prints the recorded online periods as the history window shows them, without a window or
a running copy. The usage database is only read, also while the program records.

Period (when none is given: the current month, the current year --by week or month,
every year of the usage database --by year; days are included at both ends):
  --from YYYY-MM-DD  the first day; without another period option up to today
  --to YYYY-MM-DD    the last day; without --from from the first of its month
  --today            today
  --month YYYY-MM    a calendar month
  --year YYYY        a calendar year
  --cycle            the current billing cycle of the plan (the calendar month
                     when no plan is set), of the plan&apos;s connection when it
                     counts one; --connection names another
Rows:
  --by period        every recorded online period (the history&apos;s Details)
  --by day           a summary by date (the default)
  --by week          a summary by week, Monday to Sunday (ISO 8601: 2026-W51)
  --by month         a summary by calendar month (2026-12)
  --by year          a summary by calendar year
  --by connection    a summary by connection
  --by total         the total, one row
                     A week or month at either end of the period counts only its
                     days within the period.
  --top N            with --by day, week, month or connection: the N rows with
                     the most minutes, the most first
  --sort bytes       with --top: the most traffic (received and sent) instead
  --connection NAME  only the periods of this connection
Output:
  --format text      an aligned table (the default); control characters in names
                     are shown as \xHH
  --format csv       comma-separated values with a header row, as the history&apos;s
                     &quot;Export to CSV...&quot; writes them
  --format json      one object: {&quot;version&quot;: 1, &quot;from&quot;, &quot;to&quot;, &quot;by&quot;, &quot;rows&quot;: [...]}
                     (see linetally(1) for its keys)
  --database FILE    read this usage database instead of the program&apos;s
  --list-connections
                     only the names of the recorded connections, one a line (a
                     name with a line break is left out), for completion scripts
A cost column comes with the summaries when a cost per minute is entered in the
settings; traffic columns when the usage database records traffic.

Exit status: 0 with rows or none, and when the reader of the output stops early (a
closed pipe, as for head); 2 for a usage error (one line, quoting at most 40
characters of a value); 3 when the usage database is missing or cannot be read; 4 when
the output cannot be written (a full disk, a closed output).

Examples:
  linetally report                          this month, a row for each day
  linetally report --today --by period      every period of today
  linetally report --month 2000-02 --by day --format json
  linetally report --by month               this year, a row for each month
  linetally report --year 2001 --by week --format csv &gt; 2001.csv
  linetally report --year 2001 --top 5      the five days of 2001 online longest
  linetally report --from 2001-05-01 --to 2001-05-15 --connection Home --by total
</source>
        <extracomment>linetally report --help. Translate the descriptions; keep the options, their words (period, day, text, csv, ...), the examples&apos; command lines and the alignment of the columns.</extracomment>
        <translation>Uso: linetally report [--from AAAA-MM-DD] [--to AAAA-MM-DD | --today | --month AAAA-MM | --year AAAA |
                      --cycle] [--by period|day|week|month|year|connection|total]
                      [--top N [--sort minutes|bytes]] [--connection NOME]
                      [--format text|csv|json] [--database ARQUIVO]
     linetally report --list-connections [--database ARQUIVO]
Mostra os períodos de conexão registrados como a janela do histórico, sem abrir janela e
sem precisar de uma cópia em execução. O banco de dados de uso é apenas lido, mesmo
enquanto o programa registra.

Período (quando nenhum é dado: o mês atual; o ano atual com --by week ou month; todos os
anos do banco de dados de uso com --by year; os dias das duas pontas estão incluídos):
  --from AAAA-MM-DD  o primeiro dia; sem outra opção de período, até hoje
  --to AAAA-MM-DD    o último dia; sem --from, desde o dia 1 do seu mês
  --today            hoje
  --month AAAA-MM    um mês do calendário
  --year AAAA        um ano do calendário
  --cycle            o ciclo de faturamento atual do plano (o mês do calendário
                     quando não há plano definido), da conexão do plano quando ele
                     conta uma só; --connection indica outra
Linhas:
  --by period        cada período de conexão registrado (os Detalhes do histórico)
  --by day           um resumo por data (o padrão)
  --by week          um resumo por semana, de segunda a domingo (ISO 8601: 2026-W51)
  --by month         um resumo por mês do calendário (2026-12)
  --by year          um resumo por ano do calendário
  --by connection    um resumo por conexão
  --by total         o total, em uma linha
                     Uma semana ou um mês nas pontas do período conta apenas os
                     seus dias dentro do período.
  --top N            com --by day, week, month ou connection: as N linhas com
                     mais minutos, da maior para a menor
  --sort bytes       com --top: as de mais tráfego (recebido e enviado) em vez disso
  --connection NOME  apenas os períodos desta conexão
Saída:
  --format text      uma tabela alinhada (o padrão); caracteres de controle nos
                     nomes aparecem como \xHH
  --format csv       valores separados por vírgula, com uma linha de cabeçalho, como
                     o “Exportar para CSV...” do histórico os grava
  --format json      um objeto: {&quot;version&quot;: 1, &quot;from&quot;, &quot;to&quot;, &quot;by&quot;, &quot;rows&quot;: [...]}
                     (veja linetally(1) para as suas chaves)
  --database ARQUIVO ler este banco de dados de uso em vez do banco do programa
  --list-connections
                     apenas os nomes das conexões registradas, um por linha (um
                     nome com quebra de linha fica de fora), para scripts de
                     completação
Uma coluna de custo acompanha os resumos quando um custo por minuto é informado nas
configurações; colunas de tráfego, quando o banco de dados de uso registra tráfego.

Status de saída: 0 com ou sem linhas, e quando quem lê a saída para antes do fim (um
pipe fechado, como no head); 2 para um erro de uso (uma linha, citando no máximo 40
caracteres de um valor); 3 quando o banco de dados de uso não existe ou não pode ser
lido; 4 quando a saída não pode ser gravada (um disco cheio, uma saída fechada).

Exemplos:
  linetally report                          este mês, uma linha para cada dia
  linetally report --today --by period      cada período de hoje
  linetally report --month 2000-02 --by day --format json
  linetally report --by month               este ano, uma linha para cada mês
  linetally report --year 2001 --by week --format csv &gt; 2001.csv
  linetally report --year 2001 --top 5      os cinco dias de 2001 com mais tempo on-line
  linetally report --from 2001-05-01 --to 2001-05-15 --connection Home --by total
</translation>
    </message>
</context>
<context>
    <name>ResultGridModel</name>
    <message>
        <source>Date </source>
        <extracomment>A column of the history&apos;s results: the day of the period.</extracomment>
        <translation>Data </translation>
    </message>
    <message>
        <source>From </source>
        <extracomment>A column of the history&apos;s results: the time of day the period began.</extracomment>
        <translation>De </translation>
    </message>
    <message>
        <source>To </source>
        <extracomment>A column of the history&apos;s results: the time of day the period ended.</extracomment>
        <translation>Até </translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>A column of the history&apos;s results: the period&apos;s minutes.</extracomment>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>A column of the history&apos;s results: the whole hours of the duration.</extracomment>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the history&apos;s results: the minutes left over after the whole hours.</extracomment>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Nome da conexão</translation>
    </message>
    <message>
        <source>Total Duration</source>
        <extracomment>A column of the history&apos;s summaries: the sum of the minutes.</extracomment>
        <translation>Duração total</translation>
    </message>
    <message>
        <source>Total Hours</source>
        <extracomment>A column of the history&apos;s summaries: the whole hours of the sum.</extracomment>
        <translation>Total de horas</translation>
    </message>
    <message>
        <source>Total Minutes</source>
        <extracomment>A column of the history&apos;s summaries: the minutes of the sum left over after the whole hours.</extracomment>
        <translation>Total de minutos</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <extracomment>A column of the history&apos;s summaries: the cost per minute times the minutes.</extracomment>
        <translation>Custo total</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source> Settings it holds may be missing. Saving the settings from the settings window writes it anew and keeps the damaged one beside it as Linetally.conf.damaged-&lt;time&gt;.</source>
        <extracomment>Follows what is wrong with the settings file; keep the blank at the start.</extracomment>
        <translation> Algumas configurações dele podem ter se perdido. Salvar as configurações na janela Configurações grava o arquivo de novo e guarda o danificado ao lado, como Linetally.conf.damaged-&lt;hora&gt;.</translation>
    </message>
    <message>
        <source>The history cannot be cleared</source>
        <translation>O histórico não pode ser limpo</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 foi informado mais de uma vez.</translation>
    </message>
    <message>
        <source>--format takes text, json, waybar or oneline, not &apos;%1&apos;.</source>
        <translation>--format aceita text, json, waybar ou oneline, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--check and --format cannot be combined.</source>
        <translation>--check e --format não podem ser combinados.</translation>
    </message>
    <message>
        <source>--database needs a file name.</source>
        <translation>--database precisa de um nome de arquivo.</translation>
    </message>
    <message>
        <source> (see linetally status --help)</source>
        <translation> (veja linetally status --help)</translation>
    </message>
    <message>
        <source>cannot write the output: </source>
        <translation>não é possível gravar a saída: </translation>
    </message>
    <message>
        <source>Usage: linetally status [--format text|json|waybar|oneline] [--database FILE]
       linetally status --check [--database FILE]
Prints where the plan stands now, as the usage window shows it, without a window or a
running copy: the cycle (or the pack), the minutes and the data used against the
limits, the days left, the projection at the cycle&apos;s rate and what may still be used
a day. The usage database is only read; while the program records a period there,
its minutes and traffic so far count too.

  --format text      the usage window&apos;s lines (the default)
  --format json      one object, {&quot;version&quot;: 1, ...} (see linetally(1) for its keys)
  --format waybar    the object waybar&apos;s custom module reads (return-type: json)
  --format oneline   one short line for a status bar (i3blocks, polybar, tmux)
  --check            one line for monitoring (Monitoring Plugins): LINETALLY OK,
                     WARNING, CRITICAL or UNKNOWN, a summary and performance data
  --database FILE    read this usage database instead of the program&apos;s
Without a plan the cycle is the calendar month and nothing has a limit. A plan in the
settings that cannot be used counts as none, and standard error says why.

Exit status: 0 when the status is written; 2 for a usage error; 3 when the usage
database is missing or cannot be read; 4 when the output cannot be written.
With --check: 0 below the plan&apos;s warning percentage, 1 at or past it, 2 at or past
a limit, 3 for any error (a usage error, a missing or unreadable file, a plan that
cannot be used).

Examples:
  linetally status
  linetally status --format json | jq .minutes.allowance_per_day
  linetally status --format waybar
  linetally status --check
</source>
        <translation>Uso: linetally status [--format text|json|waybar|oneline] [--database ARQUIVO]
     linetally status --check [--database ARQUIVO]
Mostra a situação atual do plano como a janela de consumo, sem abrir janela e sem precisar
de uma cópia em execução: o ciclo (ou o pacote), os minutos e os dados usados em relação
aos limites, os dias restantes, a projeção no ritmo do ciclo e o que ainda pode ser usado
por dia. O banco de dados de uso é apenas lido; enquanto o programa registra um período
nele, os minutos e o tráfego desse período até agora também contam.

  --format text      as linhas da janela de consumo (o padrão)
  --format json      um objeto, {&quot;version&quot;: 1, ...} (veja linetally(1) para as chaves)
  --format waybar    o objeto que o módulo custom do waybar lê (return-type: json)
  --format oneline   uma linha curta para uma barra de status (i3blocks, polybar, tmux)
  --check            uma linha para monitoramento (Monitoring Plugins): LINETALLY OK,
                     WARNING, CRITICAL ou UNKNOWN, um resumo e dados de desempenho
  --database ARQUIVO ler este banco de dados de uso em vez do banco do programa
Sem plano, o ciclo é o mês do calendário e nada tem limite. Um plano nas configurações
que não pode ser usado conta como nenhum, e a saída de erro padrão diz o motivo.

Status de saída: 0 quando o status é gravado; 2 para um erro de uso; 3 quando o banco de
dados de uso não existe ou não pode ser lido; 4 quando a saída não pode ser gravada.
Com --check: 0 abaixo da porcentagem de aviso do plano, 1 nela ou além dela, 2 em um
limite ou além dele, 3 para qualquer erro (um erro de uso, um arquivo ausente ou
ilegível, um plano que não pode ser usado).

Exemplos:
  linetally status
  linetally status --format json | jq .minutes.allowance_per_day
  linetally status --format waybar
  linetally status --check
</translation>
    </message>
    <message>
        <source>no traffic recorded</source>
        <translation>nenhum tráfego registrado</translation>
    </message>
    <message>
        <source>no plan is set; %1 minutes and %2 since %3</source>
        <translation>nenhum plano definido; %1 minutos e %2 desde %3</translation>
    </message>
    <message>
        <source>the pack starts on %1</source>
        <translation>o pacote começa em %1</translation>
    </message>
    <message>
        <source>the pack ended on %1: no limit applies</source>
        <translation>o pacote terminou em %1: sem limite em vigor</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>1 dia restante</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>%1 dias restantes</translation>
    </message>
    <message>
        <source>Days left:</source>
        <translation>Dias restantes:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Dados:</translation>
    </message>
    <message>
        <source>%1/%2 min (%3 %)</source>
        <translation>%1/%2 min (%3%)</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1/%2 (%3 %)</source>
        <translation>%1/%2 (%3%)</translation>
    </message>
    <message>
        <source>no traffic/%1</source>
        <translation>sem tráfego/%1</translation>
    </message>
    <message>
        <source>pack from %1</source>
        <translation>pacote a partir de %1</translation>
    </message>
    <message>
        <source>pack ended %1</source>
        <translation>pacote encerrado em %1</translation>
    </message>
</context>
<context>
    <name>TrafficColumns</name>
    <message>
        <source>&amp;Traffic</source>
        <extracomment>The history window&apos;s check box that adds the traffic columns.</extracomment>
        <translation>&amp;Tráfego</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>A column of the history&apos;s details: the bytes the period received.</extracomment>
        <translation>Recebidos</translation>
    </message>
    <message>
        <source>Sent</source>
        <extracomment>A column of the history&apos;s details: the bytes the period sent.</extracomment>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Total Received</source>
        <extracomment>A column of the history&apos;s summaries: the bytes received.</extracomment>
        <translation>Total recebido</translation>
    </message>
    <message>
        <source>Total Sent</source>
        <extracomment>A column of the history&apos;s summaries: the bytes sent.</extracomment>
        <translation>Total enviado</translation>
    </message>
</context>
<context>
    <name>TrafficUnits</name>
    <message>
        <source>B</source>
        <extracomment>The unit of bytes, after a figure: &quot;512 B&quot;.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <extracomment>The unit of kilobytes (1,000 bytes), after a figure: &quot;48 KB&quot;.</extracomment>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <extracomment>The unit of megabytes (1,000,000 bytes), after a figure: &quot;2.5 MB&quot;.</extracomment>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <extracomment>The unit of gigabytes (1,000,000,000 bytes), after a figure: &quot;1.0 GB&quot;.</extracomment>
        <translation>GB</translation>
    </message>
</context>
<context>
    <name>TrayToolTip</name>
    <message>
        <source>[%1] %2 Online for: %3</source>
        <extracomment>The tray icon&apos;s tooltip while online: %1 the application title, %2 the monitor status (&quot;Active&quot;), %3 the current duration (&quot;0 Hours,5 Minutes.&quot;).</extracomment>
        <translation>[%1] %2 On-line há: %3</translation>
    </message>
    <message>
        <source>[%1] %2 Offline</source>
        <extracomment>The tray icon&apos;s tooltip while offline: %1 the application title, %2 the monitor status (&quot;Inactive&quot;).</extracomment>
        <translation>[%1] %2 Off-line</translation>
    </message>
</context>
<context>
    <name>UsageChartModule</name>
    <message>
        <source>%1: no such file</source>
        <translation>%1: arquivo inexistente</translation>
    </message>
    <message>
        <source>%1: not a chart module</source>
        <translation>%1: não é um módulo de gráficos</translation>
    </message>
    <message>
        <source>%1: no chart (%2)</source>
        <translation>%1: sem gráfico (%2)</translation>
    </message>
</context>
<context>
    <name>frmChangePassword</name>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>&amp;Old Password:</source>
        <translation>Senha &amp;antiga:</translation>
    </message>
    <message>
        <source>&amp;New Password:</source>
        <translation>&amp;Nova senha:</translation>
    </message>
    <message>
        <source>&amp;Confirm Password:</source>
        <translation>&amp;Confirmar senha:</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
</context>
<context>
    <name>frmNewPassword</name>
    <message>
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>&amp;New Password :</source>
        <translation>&amp;Nova senha:</translation>
    </message>
    <message>
        <source>&amp;Confirm Password :</source>
        <translation>&amp;Confirmar senha:</translation>
    </message>
</context>
<context>
    <name>frmQueries</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>On day/month/year :</source>
        <translation>No dia/mês/ano:</translation>
    </message>
    <message>
        <source>On month/year :</source>
        <translation>No mês/ano:</translation>
    </message>
    <message>
        <source>On year :</source>
        <translation>No ano:</translation>
    </message>
    <message>
        <source>dd</source>
        <extracomment>What goes in the day box: day, two digits. The boxes stay in the order day, month, year.</extracomment>
        <translation>dd</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>What goes in a month box: month, two digits.</extracomment>
        <translation>mm</translation>
    </message>
    <message>
        <source>yyyy</source>
        <extracomment>What goes in a year box: year, four digits.</extracomment>
        <translation>aaaa</translation>
    </message>
    <message>
        <source>On day: day</source>
        <translation>No dia: dia</translation>
    </message>
    <message>
        <source>On day: month</source>
        <translation>No dia: mês</translation>
    </message>
    <message>
        <source>On day: year</source>
        <translation>No dia: ano</translation>
    </message>
    <message>
        <source>On month: month</source>
        <translation>No mês: mês</translation>
    </message>
    <message>
        <source>On month: year</source>
        <translation>No mês: ano</translation>
    </message>
    <message>
        <source>On year: year</source>
        <translation>No ano: ano</translation>
    </message>
    <message>
        <source>Co&amp;nnections</source>
        <translation>Co&amp;nexões</translation>
    </message>
    <message>
        <source>All connections</source>
        <translation>Todas as conexões</translation>
    </message>
    <message>
        <source>This connection</source>
        <translation>Esta conexão</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Sco&amp;pe</source>
        <translation>&amp;Abrangência</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Por data</translation>
    </message>
    <message>
        <source>By connection</source>
        <translation>Por conexão</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Summary choice: one row with the total of the period.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Calculate cost</source>
        <translation>Calcular custo</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>&amp;Resultado</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;char</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>Ocu&amp;ltar</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Variável de objeto ou variável do bloco With não definida</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>All Connections</source>
        <extracomment>The last item of the monitored connection&apos;s list: monitor every connection.</extracomment>
        <translation>Todas as conexões</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&amp;Monitored Connection :</source>
        <translation>Conexão &amp;monitorada:</translation>
    </message>
    <message>
        <source>Monitored Connection</source>
        <translation>Conexão monitorada</translation>
    </message>
    <message>
        <source>&amp;Start with windows</source>
        <translation>&amp;Iniciar com a sessão</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Alterar...</translation>
    </message>
    <message>
        <source>&amp;Require Password</source>
        <translation>&amp;Exigir senha</translation>
    </message>
    <message>
        <source>&amp;Enter Cost :</source>
        <translation>In&amp;formar custo:</translation>
    </message>
    <message>
        <source>Minute cost</source>
        <translation>Custo por minuto</translation>
    </message>
    <message>
        <source>Minute &amp;cost :</source>
        <translation>C&amp;usto por minuto:</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>&amp;Limpar histórico</translation>
    </message>
    <message>
        <source>E&amp;nable monitoring on start</source>
        <translation>Ativar mo&amp;nitoramento ao iniciar</translation>
    </message>
    <message>
        <source>H&amp;ide on start</source>
        <translation>Ocul&amp;tar ao iniciar</translation>
    </message>
    <message>
        <source>Check status every</source>
        <translation>Verificar o estado a cada</translation>
    </message>
    <message>
        <source>C&amp;heck status every</source>
        <extracomment>Before the list of intervals (1 to 60) and &quot;seconds&quot;: the poll interval.</extracomment>
        <translation>&amp;Verificar o estado a cada</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>After the list of intervals: &quot;Check status every [5] seconds&quot;.</extracomment>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Note: Some settings won&apos;t be active untill u restart the program</source>
        <translation>Nota: algumas configurações só terão efeito após reiniciar o programa</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>linetally::ResultGrid</name>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Exportar para CSV...</translation>
    </message>
</context>
<context>
    <name>linetally::ShutdownSignals</name>
    <message>
        <source>Cannot watch for shut-down signals</source>
        <translation>Não é possível observar os sinais de encerramento</translation>
    </message>
</context>
<context>
    <name>linetally::SingleInstance</name>
    <message>
        <source>%1 %2, so Linetally cannot make sure that only one copy of it runs. It runs anyway; a second copy started meanwhile is not stopped. To set this right, remove %1 (as its owner, or with sudo) and start Linetally again.</source>
        <extracomment>%1 a file&apos;s or folder&apos;s path, %2 what is wrong with it (&quot;is not a regular file&quot;).</extracomment>
        <translation>%1 %2; por isso o Linetally não pode garantir que apenas uma cópia dele esteja em execução. Ele é executado mesmo assim; uma segunda cópia iniciada nesse meio-tempo não é impedida. Para corrigir isso, remova %1 (como o seu dono ou com sudo) e inicie o Linetally novamente.</translation>
    </message>
    <message>
        <source>cannot be made for the lock file</source>
        <extracomment>Follows a folder&apos;s path in &quot;%1 %2, so Linetally cannot make sure ...&quot;.</extracomment>
        <translation>não pode ser criado para o arquivo de bloqueio</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Follows a file&apos;s path in &quot;%1 %2, so Linetally cannot make sure ...&quot;.</extracomment>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot be listened on (%1)</source>
        <extracomment>Follows a socket&apos;s path; %1 the system&apos;s reason.</extracomment>
        <translation>não pode ser escutado (%1)</translation>
    </message>
    <message>
        <source>belongs to another user (uid %1)</source>
        <extracomment>Follows a file&apos;s path; %1 the number of the user it belongs to.</extracomment>
        <translation>pertence a outro usuário (uid %1)</translation>
    </message>
    <message>
        <source>cannot be used (%1)</source>
        <extracomment>Follows a file&apos;s path; %1 why (&quot;held by another copy&quot;).</extracomment>
        <translation>não pode ser usado (%1)</translation>
    </message>
    <message>
        <source>does not answer for the copy that holds %1</source>
        <extracomment>Follows a socket&apos;s path; %1 the lock file&apos;s path.</extracomment>
        <translation>não responde pela cópia que detém %1</translation>
    </message>
    <message>
        <source>no permission to make it</source>
        <extracomment>Why the lock file cannot be used: goes into &quot;cannot be used (%1)&quot;.</extracomment>
        <translation>sem permissão para criá-lo</translation>
    </message>
    <message>
        <source>it is not a lock file this program can read or make</source>
        <translation>não é um arquivo de bloqueio que este programa possa ler ou criar</translation>
    </message>
    <message>
        <source>held by another copy</source>
        <translation>em uso por outra cópia</translation>
    </message>
</context>
<context>
    <name>linetally::TrayMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
</context>
<context>
    <name>linetally::frmMain</name>
    <message>
        <source>&amp;Connections:</source>
        <translation>&amp;Conexões:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Monitor Status :</source>
        <translation>Monitoramento:</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Current Duration: </source>
        <translation>Duração atual: </translation>
    </message>
    <message>
        <source>Total Duration:</source>
        <translation>Duração total:</translation>
    </message>
</context>
<context>
    <name>linetally::plan::PlanMonitor</name>
    <message>
        <source>Path/File access error: the plan&apos;s notices sent in this cycle cannot be kept (%1). They are not sent again while Linetally runs, but may be once it is started again.</source>
        <extracomment>%1 why the file cannot be written.</extracomment>
        <translation>Erro de acesso ao caminho/arquivo: os avisos do plano enviados neste ciclo não podem ser guardados (%1). Eles não serão enviados de novo enquanto o Linetally estiver em execução, mas podem ser quando ele for iniciado outra vez.</translation>
    </message>
</context>
<context>
    <name>linetally::plan::frmPlan</name>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Limit in &amp;minutes:</source>
        <translation>Limite em &amp;minutos:</translation>
    </message>
    <message>
        <source>Limit in mega&amp;bytes:</source>
        <translation>Limite em mega&amp;bytes:</translation>
    </message>
    <message>
        <source>A limit of 0 is no limit.</source>
        <translation>Um limite 0 significa sem limite.</translation>
    </message>
    <message>
        <source>C&amp;onnections:</source>
        <translation>C&amp;onexões:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>All connections</source>
        <extracomment>The first item of the plan&apos;s connections: the plan counts every connection.</extracomment>
        <translation>Todas as conexões</translation>
    </message>
    <message>
        <source>&amp;Warn at percent:</source>
        <translation>&amp;Avisar na porcentagem:</translation>
    </message>
    <message>
        <source>&amp;Hang up at the limit</source>
        <translation>&amp;Desligar ao atingir o limite</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Monthly, from &amp;day</source>
        <translation>Mensal, a partir do d&amp;ia</translation>
    </message>
    <message>
        <source>Monthly, from day</source>
        <translation>Mensal, a partir do dia</translation>
    </message>
    <message>
        <source>A &amp;pack of</source>
        <translation>&amp;Pacote de</translation>
    </message>
    <message>
        <source>Days of the pack</source>
        <translation>Dias do pacote</translation>
    </message>
    <message>
        <source>days &amp;from</source>
        <translation>dias a pa&amp;rtir de</translation>
    </message>
    <message>
        <source>First day of the pack</source>
        <translation>Primeiro dia do pacote</translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <translation>dd/mm/aaaa</translation>
    </message>
</context>
<context>
    <name>linetally::plan::frmUsage</name>
    <message>
        <source>Usage</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Cycle:</source>
        <translation>Ciclo:</translation>
    </message>
    <message>
        <source>Days left:</source>
        <translation>Dias restantes:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
    <message>
        <source>Minutes of the limit</source>
        <translation>Minutos do limite</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Dados:</translation>
    </message>
    <message>
        <source>Data of the limit</source>
        <translation>Dados do limite</translation>
    </message>
    <message>
        <source>Minutes per day</source>
        <translation>Minutos por dia</translation>
    </message>
    <message>
        <source>Day of the cycle</source>
        <translation>Dia do ciclo</translation>
    </message>
    <message>
        <source>Last 12 cycles</source>
        <translation>Últimos 12 ciclos</translation>
    </message>
    <message>
        <source>Cycle starting (month/year)</source>
        <translation>Início do ciclo (mês/ano)</translation>
    </message>
    <message>
        <source>&amp;Save chart...</source>
        <translation>&amp;Salvar gráfico...</translation>
    </message>
    <message>
        <source>&amp;Plan...</source>
        <translation>&amp;Plano...</translation>
    </message>
    <message>
        <source>Charts:</source>
        <translation>Gráficos:</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutos</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Dados</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;char</translation>
    </message>
    <message>
        <source>No traffic</source>
        <extracomment>The data bar&apos;s text while no traffic is recorded.</extracomment>
        <translation>Sem tráfego</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>Past the limit of the plan</source>
        <translation>Além do limite do plano</translation>
    </message>
    <message>
        <source>Data per day</source>
        <translation>Dados por dia</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>In a chart&apos;s legend: the bars of the data used.</extracomment>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>The title of a chart&apos;s value axis: the values are minutes.</extracomment>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>In the chart&apos;s legend: today&apos;s bar.</extracomment>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>%1, today: %2</source>
        <extracomment>A bar&apos;s tip: %1 the day (&quot;Mon 5 Jan&quot;), %2 its use (&quot;270 min, 1.9 GB&quot;).</extracomment>
        <translation>%1, hoje: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Daily share of the limit</source>
        <extracomment>In the chart&apos;s legend: the line of the limit divided by the cycle&apos;s days.</extracomment>
        <translation>Cota diária do limite</translation>
    </message>
    <message>
        <source>Daily share %1</source>
        <extracomment>On the chart, by the line of the daily share: %1 its amount (&quot;129 min&quot;).</extracomment>
        <translation>Cota diária %1</translation>
    </message>
    <message>
        <source>At this rate</source>
        <extracomment>In the chart&apos;s legend: the use to come at the rate so far.</extracomment>
        <translation>Neste ritmo</translation>
    </message>
    <message>
        <source>At this rate: %1 a day</source>
        <translation>Neste ritmo: %1 por dia</translation>
    </message>
    <message>
        <source>No traffic in this cycle yet</source>
        <translation>Ainda sem tráfego neste ciclo</translation>
    </message>
    <message>
        <source>No minutes in this cycle yet</source>
        <translation>Ainda sem minutos neste ciclo</translation>
    </message>
    <message>
        <source>This cycle</source>
        <extracomment>In the chart&apos;s legend: the current cycle&apos;s bar.</extracomment>
        <translation>Este ciclo</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A cycle&apos;s days: %1 its first, %2 its last.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1, this cycle: %2</source>
        <extracomment>A bar&apos;s tip: %1 the cycle (&quot;01/01/2027 to 31/01/2027&quot;), %2 its use (&quot;270 min, 1.9 GB&quot;).</extracomment>
        <translation>%1, este ciclo: %2</translation>
    </message>
    <message>
        <source>Limit</source>
        <extracomment>In the chart&apos;s legend: the line of the plan&apos;s limit.</extracomment>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Limit %1</source>
        <extracomment>On the chart, by the line of the limit: %1 its amount (&quot;4,000 min&quot;).</extracomment>
        <translation>Limite %1</translation>
    </message>
    <message>
        <source>At this rate: %1 by %2</source>
        <extracomment>%1 the cycle&apos;s use at its end at this rate, %2 its last day.</extracomment>
        <translation>Neste ritmo: %1 até %2</translation>
    </message>
    <message>
        <source>Nothing recorded in these cycles</source>
        <translation>Nada registrado nestes ciclos</translation>
    </message>
    <message>
        <source>A chart is saved as a PNG file (.png) or an SVG file (.svg).</source>
        <translation>Um gráfico é salvo como arquivo PNG (.png) ou SVG (.svg).</translation>
    </message>
    <message>
        <source>GB</source>
        <extracomment>The title of a chart&apos;s value axis: the values are gigabytes.</extracomment>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <extracomment>The title of a chart&apos;s value axis: the values are megabytes.</extracomment>
        <translation>MB</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>An amount of minutes, short: &quot;1.6 min&quot;, &quot;270 min&quot;.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>no record</source>
        <extracomment>A chart&apos;s tip for a day or cycle with no recorded period.</extracomment>
        <translation>sem registro</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A chart&apos;s tip: %1 the minutes (&quot;270 min&quot;), %2 the data (&quot;1.9 GB&quot; or &quot;no traffic recorded&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no traffic recorded</source>
        <translation>nenhum tráfego registrado</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Salvar gráfico</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A progress bar&apos;s text: %1 the percentage of the limit used.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>At or past the warning of the plan</source>
        <translation>No aviso do plano ou além dele</translation>
    </message>
    <message>
        <source>The plan cannot be used</source>
        <translation>O plano não pode ser usado</translation>
    </message>
    <message>
        <source>No limit applies</source>
        <translation>Sem limite em vigor</translation>
    </message>
</context>
</TS>
