<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppError</name>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Índice de matriz de propiedades no válido</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the main window hidden in the notification area.</source>
        <translation>Iniciar con la ventana principal oculta en el área de notificación.</translation>
    </message>
    <message>
        <source>Print the history on standard output, without a window (linetally report --help).</source>
        <translation>Escribir el historial en la salida estándar, sin ventana (linetally report --help).</translation>
    </message>
    <message>
        <source>| report [options]</source>
        <extracomment>The rest of the usage line after [startup]: &quot;report&quot; is the command&apos;s name.</extracomment>
        <translation>| report [opciones]</translation>
    </message>
    <message>
        <source>Logs the time this computer spends online over dial-up links.

Usage database: %1 when that file exists,
otherwise %2
(copied at the first start from %3).</source>
        <translation>Registra el tiempo que este equipo pasa en línea mediante conexiones de acceso telefónico.

Base de datos de uso: %1 si ese archivo existe;
si no, %2
(copiada en el primer inicio desde %3).</translation>
    </message>
    <message>
        <source>Print where the plan stands, for status bars and monitoring, without a window (linetally status --help).</source>
        <translation>Escribir el estado del plan, para barras de estado y supervisión, sin ventana (linetally status --help).</translation>
    </message>
    <message>
        <source>| status [options]</source>
        <extracomment>The rest of the usage line after [startup] | report [options]: &quot;status&quot; is the command&apos;s name.</extracomment>
        <translation>| status [opciones]</translation>
    </message>
</context>
<context>
    <name>ConnectionList</name>
    <message>
        <source>No dial up connections detected !!</source>
        <extracomment>The one item of the connection lists when the phonebook cannot be listed.</extracomment>
        <translation>¡¡No se detectaron conexiones de acceso telefónico!!</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Could not open the file: %1.</source>
        <translation>No se pudo abrir el archivo: %1.</translation>
    </message>
</context>
<context>
    <name>DatabaseErrors</name>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Uso no válido de Null</translation>
    </message>
    <message>
        <source>The database engine reported an error.</source>
        <translation>El motor de base de datos informó de un error.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>No hay ningún registro actual.</translation>
    </message>
    <message>
        <source>Not enough space on disk.</source>
        <translation>No hay espacio suficiente en el disco.</translation>
    </message>
    <message>
        <source>Disk or network error.</source>
        <translation>Error de disco o de red.</translation>
    </message>
    <message>
        <source>Cannot execute a select query.</source>
        <translation>No se puede ejecutar una consulta de selección.</translation>
    </message>
    <message>
        <source>Invalid operation.</source>
        <translation>Operación no válida.</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Error de conversión del tipo de datos.</translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation>Los cambios solicitados en la tabla no se realizaron porque crearían valores duplicados en el índice, la clave principal o la relación.</translation>
    </message>
    <message>
        <source>Could not find file.</source>
        <translation>No se encontró el archivo.</translation>
    </message>
    <message>
        <source>Could not open the file; it is read-only or you do not have permission to use it.</source>
        <translation>No se pudo abrir el archivo; es de solo lectura o no tiene permiso para usarlo.</translation>
    </message>
    <message>
        <source>Another program&apos;s write to the file was left unfinished; it must be completed first: start Linetally once, or run sqlite3 on the file.</source>
        <translation>Otro programa dejó sin terminar una escritura en el archivo, que debe completarse antes: inicie Linetally una vez o ejecute sqlite3 sobre el archivo.</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1.</source>
        <translation>Pocos parámetros. Se esperaba 1.</translation>
    </message>
    <message>
        <source>Syntax error in query expression.</source>
        <translation>Error de sintaxis en la expresión de consulta.</translation>
    </message>
    <message>
        <source>The database engine cannot find the input table or query.</source>
        <translation>El motor de base de datos no encuentra la tabla o consulta de entrada.</translation>
    </message>
    <message>
        <source>The specified field could refer to more than one table listed in the FROM clause of the statement.</source>
        <translation>El campo especificado podría hacer referencia a más de una de las tablas de la cláusula FROM de la instrucción.</translation>
    </message>
    <message>
        <source>Undefined function in expression.</source>
        <translation>Función no definida en la expresión.</translation>
    </message>
    <message>
        <source>The INSERT INTO statement contains an unknown field name.</source>
        <translation>La instrucción INSERT INTO contiene un nombre de campo desconocido.</translation>
    </message>
    <message>
        <source>Invalid SQL statement; expected &apos;DELETE&apos;, &apos;INSERT&apos;, &apos;PROCEDURE&apos;, &apos;SELECT&apos;, or &apos;UPDATE&apos;.</source>
        <translation>Instrucción SQL no válida; se esperaba &apos;DELETE&apos;, &apos;INSERT&apos;, &apos;PROCEDURE&apos;, &apos;SELECT&apos; o &apos;UPDATE&apos;.</translation>
    </message>
    <message>
        <source>Syntax error in FROM clause.</source>
        <translation>Error de sintaxis en la cláusula FROM.</translation>
    </message>
    <message>
        <source>Syntax error in INSERT INTO statement.</source>
        <translation>Error de sintaxis en la instrucción INSERT INTO.</translation>
    </message>
    <message>
        <source>The statement includes a reserved word or an argument name that is misspelled or missing, or the punctuation is incorrect.</source>
        <translation>La instrucción incluye una palabra reservada o un nombre de argumento mal escrito o que falta, o la puntuación es incorrecta.</translation>
    </message>
    <message>
        <source>Characters found after end of SQL statement.</source>
        <translation>Se encontraron caracteres después del final de la instrucción SQL.</translation>
    </message>
    <message>
        <source>Could not update; currently locked.</source>
        <translation>No se pudo actualizar; está bloqueado en este momento.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation>La operación no se admite para este tipo de objeto.</translation>
    </message>
    <message>
        <source>Could not update; currently locked by another user.</source>
        <translation>No se pudo actualizar; otro usuario lo tiene bloqueado en este momento.</translation>
    </message>
    <message>
        <source>Item not found in this collection.</source>
        <translation>No se encontró el elemento en esta colección.</translation>
    </message>
    <message>
        <source>Unrecognized database format.</source>
        <translation>Formato de base de datos no reconocido.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Objeto no válido o que ya no está establecido.</translation>
    </message>
</context>
<context>
    <name>DialectLexer</name>
    <message>
        <source>%1 at position %2.</source>
        <translation>%1 en la posición %2.</translation>
    </message>
    <message>
        <source>the end of the statement</source>
        <translation>el final de la instrucción</translation>
    </message>
    <message>
        <source>the string &apos;%1&apos;</source>
        <translation>la cadena &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unexpected character U+0000</source>
        <translation>Carácter inesperado U+0000</translation>
    </message>
    <message>
        <source>Malformed number &apos;%1&apos;</source>
        <translation>Número mal formado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Missing &apos;]&apos; for the name opened</source>
        <translation>Falta &apos;]&apos; para cerrar el nombre</translation>
    </message>
    <message>
        <source>Invalid bracketed name &apos;[%1]&apos;</source>
        <translation>Nombre entre corchetes no válido &apos;[%1]&apos;</translation>
    </message>
    <message>
        <source>Missing closing quote for the string opened</source>
        <translation>Falta la comilla de cierre de la cadena</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos;</source>
        <translation>Carácter inesperado &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DialectParser</name>
    <message>
        <source>The expression at position %1 is nested too deeply.</source>
        <translation>La expresión de la posición %1 tiene demasiados niveles de anidamiento.</translation>
    </message>
    <message>
        <source>Found %1 at position %2 where %3 was expected.</source>
        <translation>Se encontró %1 en la posición %2 donde se esperaba %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2 is not supported by this engine.</source>
        <translation>Este motor no admite &apos;%1&apos; en la posición %2.</translation>
    </message>
    <message>
        <source>Found %1 at position %2.</source>
        <translation>Se encontró %1 en la posición %2.</translation>
    </message>
    <message>
        <source>a parameter name</source>
        <translation>un nombre de parámetro</translation>
    </message>
    <message>
        <source>Parameter %1 at position %2 is declared twice.</source>
        <translation>El parámetro %1 de la posición %2 se declara dos veces.</translation>
    </message>
    <message>
        <source>the parameter type NUMBER, DATETIME or TEXT</source>
        <translation>el tipo de parámetro NUMBER, DATETIME o TEXT</translation>
    </message>
    <message>
        <source>an output name after AS</source>
        <translation>un nombre de salida después de AS</translation>
    </message>
    <message>
        <source>a table name</source>
        <translation>un nombre de tabla</translation>
    </message>
    <message>
        <source>&apos;,&apos;, WHERE, GROUP BY or the end of the statement</source>
        <translation>&apos;,&apos;, WHERE, GROUP BY o el final de la instrucción</translation>
    </message>
    <message>
        <source>a field name</source>
        <translation>un nombre de campo</translation>
    </message>
    <message>
        <source>%1 fields but %2 values in the VALUES list at position %3.</source>
        <translation>%1 campos pero %2 valores en la lista VALUES de la posición %3.</translation>
    </message>
    <message>
        <source>a field name after &apos;.&apos;</source>
        <translation>un nombre de campo después de &apos;.&apos;</translation>
    </message>
    <message>
        <source>an expression</source>
        <translation>una expresión</translation>
    </message>
</context>
<context>
    <name>DialectTranslator</name>
    <message>
        <source>&apos;%1&apos; at position %2.</source>
        <translation>&apos;%1&apos; en la posición %2.</translation>
    </message>
    <message>
        <source>The statement at position %1 is too complex.</source>
        <translation>La instrucción de la posición %1 es demasiado compleja.</translation>
    </message>
    <message>
        <source>Wrong number of arguments for &apos;%1&apos; at position %2.</source>
        <translation>Número de argumentos incorrecto para &apos;%1&apos; en la posición %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2 is neither a declared parameter nor a field of the tables of the statement.</source>
        <translation>&apos;%1&apos; en la posición %2 no es un parámetro declarado ni un campo de las tablas de la instrucción.</translation>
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
        <translation>Error de acceso a la ruta o el archivo</translation>
    </message>
</context>
<context>
    <name>LeftOverPeriods</name>
    <message>
        <source> The online period is kept in %1 and is recorded at the next start, or as soon as another period is recorded.</source>
        <extracomment>Follows the description of an error; keep the blank at the start. %1 is a file&apos;s path.</extracomment>
        <translation> El periodo de conexión se conserva en %1 y se registra en el próximo inicio o en cuanto se registre otro periodo.</translation>
    </message>
    <message>
        <source>The online period left by an earlier run cannot be read (%1). The file is kept as %2.</source>
        <translation>No se puede leer el periodo de conexión que dejó una ejecución anterior (%1). El archivo se conserva como %2.</translation>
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
        <translation>Desc&amp;onectar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Button and tray item: start monitoring. Must differ from &quot;&amp;Stop&quot;.</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Button and tray item: stop monitoring. Must differ from &quot;&amp;Start&quot;.</extracomment>
        <translation>&amp;Detener</translation>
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
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <extracomment>Button and tray item: opens the settings window.</extracomment>
        <translation>Con&amp;figuración...</translation>
    </message>
    <message>
        <source>Active</source>
        <extracomment>Monitor status: monitoring is on.</extracomment>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Inactive</source>
        <extracomment>Monitor status: monitoring is off.</extracomment>
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Online</source>
        <extracomment>Line status: an online period is current.</extracomment>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <extracomment>Line status: no online period is current.</extracomment>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Can&apos;t hangup connection!!</source>
        <translation>¡¡No se puede colgar la conexión!!</translation>
    </message>
    <message>
        <source>Linetally cannot hide: there is no notification area to show it again from.</source>
        <translation>Linetally no se puede ocultar: no hay ningún área de notificación desde la que volver a mostrarlo.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error number: %1</source>
        <extracomment>The first line of the error box: %1 the error&apos;s number.</extracomment>
        <translation>Número de error: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <extracomment>The second line of the error box: %1 the error&apos;s description.</extracomment>
        <translation>Descripción: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>PasswordForm</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Las funciones de contraseña no están disponibles</translation>
    </message>
    <message>
        <source>The stored password cannot be checked: %1. The settings file has been changed outside the program, so the password is taken as wrong. To set a new one, remove the lines RequirePassword and Password from the settings file Linetally.conf.</source>
        <translation>No se puede comprobar la contraseña guardada: %1. El archivo de configuración se ha modificado fuera del programa, así que la contraseña se considera incorrecta. Para establecer una nueva, elimine las líneas RequirePassword y Password del archivo de configuración Linetally.conf.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>it is not a password hash this program writes</source>
        <translation>no es un hash de contraseña de los que escribe este programa</translation>
    </message>
    <message>
        <source>its hash asks for m=%1 KiB of memory, t=%2 passes and p=%3 lanes, more than this program ever writes (at most m=%4, t=%5, p=%6)</source>
        <translation>su hash pide m=%1 KiB de memoria, t=%2 pasadas y p=%3 carriles, más de lo que este programa escribe nunca (como mucho m=%4, t=%5, p=%6)</translation>
    </message>
</context>
<context>
    <name>PasswordTexts</name>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Invalid Password, try again!</source>
        <translation>Contraseña incorrecta. ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Invalid Old Password, try again!</source>
        <translation>La contraseña anterior es incorrecta. ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Please Check that the two passwords are the same.</source>
        <translation>Compruebe que las dos contraseñas sean iguales.</translation>
    </message>
</context>
<context>
    <name>PeriodCheckpoint</name>
    <message>
        <source>Path/File access error: cannot move %1: %2</source>
        <translation>Error de acceso a la ruta o el archivo: no se puede mover %1: %2</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>el número %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>el texto «%1»</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>una matriz</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 no es un texto</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>el nombre está vacío</translation>
    </message>
    <message>
        <source>%1 holds control characters</source>
        <translation>%1 contiene caracteres de control</translation>
    </message>
    <message>
        <source>%1 is not a time of day</source>
        <translation>%1 no es una hora del día</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 no es una fecha</translation>
    </message>
    <message>
        <source>%1 is not a whole number of minutes</source>
        <translation>%1 no es un número entero de minutos</translation>
    </message>
    <message>
        <source>%1 is neither true nor false</source>
        <translation>%1 no es ni verdadero ni falso</translation>
    </message>
    <message>
        <source>%1 is not a date and time</source>
        <translation>%1 no es una fecha y hora</translation>
    </message>
    <message>
        <source>%1 minutes counted, but no time of the last one</source>
        <translation>%1 minutos contados, pero sin la hora del último</translation>
    </message>
    <message>
        <source>a last counted minute, but no minutes</source>
        <translation>un último minuto contado, pero ningún minuto</translation>
    </message>
    <message>
        <source>its days (%1 to %2) lie after today, %3</source>
        <translation>sus días (%1 a %2) son posteriores a hoy, %3</translation>
    </message>
    <message>
        <source>it began on %1, more than %2 days before today, %3</source>
        <translation>empezó el %1, más de %2 días antes de hoy, %3</translation>
    </message>
    <message>
        <source>its last counted minute (%1) lies before its start (%2)</source>
        <translation>su último minuto contado (%1) es anterior a su inicio (%2)</translation>
    </message>
    <message>
        <source>%1 minutes do not fit between its start (%2) and its last counted minute (%3)</source>
        <translation>%1 minutos no caben entre su inicio (%2) y su último minuto contado (%3)</translation>
    </message>
    <message>
        <source>Path/File access error: cannot create %1: %2</source>
        <translation>Error de acceso a la ruta o el archivo: no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Error de acceso a la ruta o el archivo: %1</translation>
    </message>
    <message>
        <source>Path/File access error: cannot remove %1: %2</source>
        <translation>Error de acceso a la ruta o el archivo: no se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>not a checkpoint (%1 at byte %2)</source>
        <translation>no es un punto de control (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>not a checkpoint (a JSON array, not an object)</source>
        <translation>no es un punto de control (una matriz JSON, no un objeto)</translation>
    </message>
    <message>
        <source>not a checkpoint (its format is %1)</source>
        <translation>no es un punto de control (su formato es %1)</translation>
    </message>
    <message>
        <source>its version is %1, not a number</source>
        <translation>su versión es %1, no un número</translation>
    </message>
    <message>
        <source>version %1 is not known</source>
        <translation>la versión %1 es desconocida</translation>
    </message>
    <message>
        <source>incomplete: no &quot;%1&quot;</source>
        <translation>incompleto: falta «%1»</translation>
    </message>
    <message>
        <source>not a period this program counted: %1</source>
        <translation>no es un periodo contado por este programa: %1</translation>
    </message>
</context>
<context>
    <name>PeriodStep</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
    <message>
        <source>Unknown Date!!</source>
        <translation>¡¡Fecha desconocida!!</translation>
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
        <translation>El ciclo empieza un día del 1 al 28.</translation>
    </message>
    <message>
        <source>The limit in minutes is a whole number from 0 (no limit) to %1.</source>
        <translation>El límite en minutos es un número entero del 0 (sin límite) al %1.</translation>
    </message>
    <message>
        <source>The limit in megabytes is a whole number from 0 (no limit) to %1.</source>
        <translation>El límite en megabytes es un número entero del 0 (sin límite) al %1.</translation>
    </message>
    <message>
        <source>Choose all connections or one connection.</source>
        <translation>Elija todas las conexiones o una sola.</translation>
    </message>
    <message>
        <source>The warning comes at a percentage from 1 to 99.</source>
        <translation>El aviso se da a un porcentaje del 1 al 99.</translation>
    </message>
    <message>
        <source>A pack has from 1 to %1 days.</source>
        <translation>Un paquete tiene de 1 a %1 días.</translation>
    </message>
    <message>
        <source>The pack starts on a day written dd/mm/yyyy.</source>
        <translation>El paquete empieza un día escrito como dd/mm/aaaa.</translation>
    </message>
</context>
<context>
    <name>PlanSettings</name>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o el archivo</translation>
    </message>
    <message>
        <source>the settings file cannot be read: %1</source>
        <translation>no se puede leer el archivo de configuración: %1</translation>
    </message>
    <message>
        <source>the settings file %1 is not in the form of a settings file</source>
        <translation>el archivo de configuración %1 no tiene el formato de un archivo de configuración</translation>
    </message>
    <message>
        <source>Kind %1 is neither monthly nor pack</source>
        <translation>Kind %1 no es ni monthly ni pack</translation>
    </message>
    <message>
        <source>is no number of days from 1 to %1</source>
        <translation>no es un número de días del 1 al %1</translation>
    </message>
    <message>
        <source>a pack needs its number of days, PackDays</source>
        <translation>un paquete necesita su número de días, PackDays</translation>
    </message>
    <message>
        <source>a pack needs its first day, PackStart</source>
        <translation>un paquete necesita su primer día, PackStart</translation>
    </message>
    <message>
        <source>PackStart %1 is no first day of a pack (YYYY-MM-DD, its days in the years 100 to 9999)</source>
        <translation>PackStart %1 no es el primer día de un paquete (AAAA-MM-DD, con sus días entre los años 100 y 9999)</translation>
    </message>
    <message>
        <source>is no day from 1 to 28</source>
        <translation>no es un día del 1 al 28</translation>
    </message>
    <message>
        <source>is no whole number from 0 to %1</source>
        <translation>no es un número entero del 0 al %1</translation>
    </message>
    <message>
        <source>is neither 0 nor 1</source>
        <translation>no es ni 0 ni 1</translation>
    </message>
    <message>
        <source>Scope %1 is no connection&apos;s name</source>
        <translation>Scope %1 no es un nombre de conexión</translation>
    </message>
    <message>
        <source>AllConnections=0 names no connection in Scope</source>
        <translation>AllConnections=0 sin ninguna conexión indicada en Scope</translation>
    </message>
    <message>
        <source>is no percentage from 1 to 99</source>
        <translation>no es un porcentaje del 1 al 99</translation>
    </message>
    <message>
        <source>The plan in the settings cannot be used (%1): no plan applies.</source>
        <translation>El plan de la configuración no se puede usar (%1): no se aplica ningún plan.</translation>
    </message>
</context>
<context>
    <name>PlanStanding</name>
    <message>
        <source>%1 minutes (no limit)</source>
        <translation>%1 minutos (sin límite)</translation>
    </message>
    <message>
        <source>%1 of %2 minutes (%3 %)</source>
        <extracomment>%1 the minutes used, %2 the limit, %3 the percentage of the limit used.</extracomment>
        <translation>%1 de %2 minutos (%3 %)</translation>
    </message>
    <message>
        <source>No traffic recorded (limit %1)</source>
        <translation>Sin tráfico registrado (límite %1)</translation>
    </message>
    <message>
        <source>No traffic recorded</source>
        <translation>Sin tráfico registrado</translation>
    </message>
    <message>
        <source>%1 (no limit)</source>
        <extracomment>%1 the data used (&quot;850 MB&quot;).</extracomment>
        <translation>%1 (sin límite)</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 %)</source>
        <extracomment>%1 the data used (&quot;850 MB&quot;), %2 the limit (&quot;1.0 GB&quot;), %3 the percentage of the limit used.</extracomment>
        <translation>%1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>%1 day left, until %2</source>
        <extracomment>%1 is 1; %2 the cycle&apos;s last day.</extracomment>
        <translation>%1 día restante, hasta el %2</translation>
    </message>
    <message>
        <source>%1 days left, until %2</source>
        <extracomment>%1 the days left of the cycle (not 1); %2 the cycle&apos;s last day.</extracomment>
        <translation>%1 días restantes, hasta el %2</translation>
    </message>
    <message>
        <source>At this rate: %1 of %2 minutes</source>
        <extracomment>The projection: %1 the minutes the cycle will have used at this rate, %2 the limit.</extracomment>
        <translation>A este ritmo: %1 de %2 minutos</translation>
    </message>
    <message>
        <source>At this rate: %1 minutes</source>
        <translation>A este ritmo: %1 minutos</translation>
    </message>
    <message>
        <source>; %1 of %2</source>
        <extracomment>After the projected minutes: %1 the data projected, %2 the limit.</extracomment>
        <translation>; %1 de %2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>%1 the projection of the minutes (and the data), %2 the cycle&apos;s last day.</extracomment>
        <translation>%1 para el %2</translation>
    </message>
    <message>
        <source>The minutes and the data are used up</source>
        <translation>Se han agotado los minutos y los datos</translation>
    </message>
    <message>
        <source>The minutes are used up</source>
        <translation>Se han agotado los minutos</translation>
    </message>
    <message>
        <source>The data is used up</source>
        <translation>Se han agotado los datos</translation>
    </message>
    <message>
        <source>At this rate the minutes run out on %1, the data on %2</source>
        <translation>A este ritmo, los minutos se agotan el %1 y los datos, el %2</translation>
    </message>
    <message>
        <source>at this rate the minutes run out on %1, the data on %2</source>
        <extracomment>Follows &quot;The minutes are used up; &quot; or the like.</extracomment>
        <translation>a este ritmo, los minutos se agotan el %1 y los datos, el %2</translation>
    </message>
    <message>
        <source>At this rate the minutes run out on %1</source>
        <translation>A este ritmo, los minutos se agotan el %1</translation>
    </message>
    <message>
        <source>at this rate the minutes run out on %1</source>
        <extracomment>Follows &quot;The data is used up; &quot;.</extracomment>
        <translation>a este ritmo, los minutos se agotan el %1</translation>
    </message>
    <message>
        <source>At this rate the data runs out on %1</source>
        <translation>A este ritmo, los datos se agotan el %1</translation>
    </message>
    <message>
        <source>at this rate the data runs out on %1</source>
        <extracomment>Follows &quot;The minutes are used up; &quot;.</extracomment>
        <translation>a este ritmo, los datos se agotan el %1</translation>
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
        <translation>todas las conexiones</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <extracomment>A pack still to come: %1 its days, %2 its first day, %3 its last day.</extracomment>
        <translation>%1 días, del %2 al %3</translation>
    </message>
    <message>
        <source>None: the pack ended on %1</source>
        <extracomment>%1 the pack&apos;s last day.</extracomment>
        <translation>Ninguno: el paquete terminó el %1</translation>
    </message>
    <message>
        <source>The pack starts on %1.</source>
        <translation>El paquete empieza el %1.</translation>
    </message>
    <message>
        <source>The pack ended on %1: no limit applies until a new one is entered.</source>
        <translation>El paquete terminó el %1: no se aplica ningún límite hasta que se introduzca un paquete nuevo.</translation>
    </message>
    <message>
        <source>Pack:</source>
        <translation>Paquete:</translation>
    </message>
    <message>
        <source>Cycle:</source>
        <translation>Ciclo:</translation>
    </message>
    <message>
        <source>You can use %1 minutes and %2 a day until %3</source>
        <translation>Puede consumir %1 minutos y %2 al día hasta el %3</translation>
    </message>
    <message>
        <source>You can use %1 minutes a day until %2</source>
        <translation>Puede consumir %1 minutos al día hasta el %2</translation>
    </message>
    <message>
        <source>You can use %1 a day until %2</source>
        <translation>Puede consumir %1 al día hasta el %2</translation>
    </message>
    <message>
        <source>Plan: the pack starts on %1</source>
        <translation>Plan: el paquete empieza el %1</translation>
    </message>
    <message>
        <source>Plan: the pack ended on %1</source>
        <translation>Plan: el paquete terminó el %1</translation>
    </message>
    <message>
        <source>%1 % of minutes</source>
        <translation>%1 % de los minutos</translation>
    </message>
    <message>
        <source>%1 % of data</source>
        <translation>%1 % de los datos</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>1 día restante</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>%1 días restantes</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plan: %1</translation>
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
        <translation>Se está colgando la línea, como indica el plan.</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Linetally: plan limit reached</source>
        <translation>Linetally: se alcanzó el límite del plan</translation>
    </message>
    <message>
        <source>Linetally: %1 % of the plan used</source>
        <extracomment>A notice&apos;s title: %1 the percentage of the plan&apos;s limit used.</extracomment>
        <translation>Linetally: %1 % del plan consumido</translation>
    </message>
    <message>
        <source>Minutes used: %1 of %2.</source>
        <extracomment>A notice&apos;s first line: %1 the minutes used, %2 the limit in minutes.</extracomment>
        <translation>Minutos consumidos: %1 de %2.</translation>
    </message>
    <message>
        <source>Data used: %1 of %2.</source>
        <extracomment>A notice&apos;s first line: %1 the data used (&quot;850 MB&quot;), %2 the limit (&quot;1.0 GB&quot;).</extracomment>
        <translation>Datos consumidos: %1 de %2.</translation>
    </message>
</context>
<context>
    <name>PppdDialup</name>
    <message>
        <source>The dial-up connections of pppd cannot be listed: the folder %1 cannot be read (%2).</source>
        <extracomment>%1 a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pueden listar las conexiones de acceso telefónico de pppd: no se puede leer la carpeta %1 (%2).</translation>
    </message>
    <message>
        <source>Only root and the members of the group %1 may read it. To become a member, run</source>
        <extracomment>%1 a group&apos;s name. The next line is the command that does it.</extracomment>
        <translation>Solo root y los miembros del grupo %1 pueden leerla. Para hacerse miembro, ejecute</translation>
    </message>
    <message>
        <source>then log out and log in again.</source>
        <extracomment>After the command that makes the user a member of the group.</extracomment>
        <translation>y después cierre la sesión y vuelva a iniciarla.</translation>
    </message>
</context>
<context>
    <name>ProcessStarter</name>
    <message>
        <source>File not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>No se puede iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2.</source>
        <translation>%1 terminó por la señal %2.</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2.</source>
        <translation>%1 terminó con el estado de salida %2.</translation>
    </message>
</context>
<context>
    <name>QSettingsStorage</name>
    <message>
        <source>line %1, %2,</source>
        <translation>línea %1, %2,</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte</source>
        <translation>%1 contiene un byte NUL</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text</source>
        <translation>%1 contiene bytes que no son texto UTF-8</translation>
    </message>
    <message>
        <source>%1 begins with a byte order mark</source>
        <translation>%1 empieza con una marca de orden de bytes</translation>
    </message>
    <message>
        <source>%1 opens a section name without closing it with &apos;]&apos;</source>
        <translation>%1 abre un nombre de sección sin cerrarlo con «]»</translation>
    </message>
    <message>
        <source>%1 is neither a section, a setting nor a comment</source>
        <translation>%1 no es ni una sección, ni un ajuste, ni un comentario</translation>
    </message>
    <message>
        <source>The settings file %1.</source>
        <translation>El archivo de configuración %1.</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>no tiene el formato de un archivo de configuración</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo de configuración %1: %2.</translation>
    </message>
    <message>
        <source>Path/File access error: cannot move %1: %2</source>
        <translation>Error de acceso a la ruta o el archivo: no se puede mover %1: %2</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de configuración %1.</translation>
    </message>
</context>
<context>
    <name>QueryDef</name>
    <message>
        <source>(&apos;%1&apos; has no value)</source>
        <translation>(&apos;%1&apos; no tiene valor)</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>no se pueden establecer los permisos de %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot close %1: %2</source>
        <translation>no se puede cerrar %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>cannot write the output: %1</source>
        <extracomment>%1 why the output cannot be written.</extracomment>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
    <message>
        <source>settings: %1</source>
        <extracomment>%1 what is wrong with the settings file.</extracomment>
        <translation>configuración: %1</translation>
    </message>
    <message>
        <source>%1 (see linetally report --help)</source>
        <extracomment>%1 what is wrong with the command line.</extracomment>
        <translation>%1 (consulte linetally report --help)</translation>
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
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>A column of linetally report --by year: the year.</extracomment>
        <translation>Año</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source> (the last row written may be cut short)</source>
        <extracomment>Follows why the output could not be written; keep the blank at the start.</extracomment>
        <translation> (puede que la última fila escrita esté incompleta)</translation>
    </message>
</context>
<context>
    <name>ReportRequest</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The choices of an option: %1 all but the last, joined by &quot;, &quot;, %2 the last (&quot;text, csv or json&quot;).</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos;.</source>
        <translation>Falta un valor después de «--%1».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 se indica más de una vez.</translation>
    </message>
    <message>
        <source>--list-connections goes with --database only, not with --%1.</source>
        <translation>--list-connections solo va con --database, no con --%1.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be combined.</source>
        <translation>--%1 y --%2 no se pueden combinar.</translation>
    </message>
    <message>
        <source>--by takes %1, not &apos;%2&apos;.</source>
        <translation>--by admite %1, no «%2».</translation>
    </message>
    <message>
        <source>--from: &apos;%1&apos; is not a day (YYYY-MM-DD).</source>
        <translation>--from: «%1» no es un día (AAAA-MM-DD).</translation>
    </message>
    <message>
        <source>--to: &apos;%1&apos; is not a day (YYYY-MM-DD).</source>
        <translation>--to: «%1» no es un día (AAAA-MM-DD).</translation>
    </message>
    <message>
        <source>--month: &apos;%1&apos; is not a month (YYYY-MM).</source>
        <translation>--month: «%1» no es un mes (AAAA-MM).</translation>
    </message>
    <message>
        <source>--year: &apos;%1&apos; is not a year (YYYY).</source>
        <translation>--year: «%1» no es un año (AAAA).</translation>
    </message>
    <message>
        <source>--to %1 is before --from %2.</source>
        <translation>--to %1 es anterior a --from %2.</translation>
    </message>
    <message>
        <source>The period would end on %1, before it starts on %2.</source>
        <translation>El periodo terminaría el %1, antes de empezar el %2.</translation>
    </message>
    <message>
        <source>--top: &apos;%1&apos; is not a number of rows (1 or more).</source>
        <translation>--top: «%1» no es un número de filas (1 o más).</translation>
    </message>
    <message>
        <source>--top goes with --by day, week, month or connection, not --by %1.</source>
        <translation>--top va con --by day, week, month o connection, no con --by %1.</translation>
    </message>
    <message>
        <source>--sort goes with --top.</source>
        <translation>--sort va con --top.</translation>
    </message>
    <message>
        <source>--sort takes %1, not &apos;%2&apos;.</source>
        <translation>--sort admite %1, no «%2».</translation>
    </message>
    <message>
        <source>--format takes %1, not &apos;%2&apos;.</source>
        <translation>--format admite %1, no «%2».</translation>
    </message>
    <message>
        <source>--database needs a file name.</source>
        <translation>--database necesita un nombre de archivo.</translation>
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
                      [--top N [--sort minutes|bytes]] [--connection NOMBRE]
                      [--format text|csv|json] [--database ARCHIVO]
     linetally report --list-connections [--database ARCHIVO]
Escribe los periodos de conexión registrados tal como los muestra la ventana del
historial, sin ventana y sin que el programa esté en ejecución. La base de datos de uso
solo se lee, también mientras el programa registra.

Periodo (si no se indica ninguno: el mes actual; el año actual con --by week o month;
todos los años de la base de datos de uso con --by year; se incluyen los días de ambos
extremos):
  --from AAAA-MM-DD  el primer día; sin otra opción de periodo, hasta hoy
  --to AAAA-MM-DD    el último día; sin --from, desde el día 1 de su mes
  --today            hoy
  --month AAAA-MM    un mes natural
  --year AAAA        un año natural
  --cycle            el ciclo de facturación actual del plan (el mes natural si no
                     hay plan), de la conexión del plan si el plan cuenta una sola;
                     --connection indica otra
Filas:
  --by period        cada periodo de conexión registrado (los Detalles del historial)
  --by day           un resumen por fecha (lo predeterminado)
  --by week          un resumen por semana, de lunes a domingo (ISO 8601: 2026-W51)
  --by month         un resumen por mes natural (2026-12)
  --by year          un resumen por año natural
  --by connection    un resumen por conexión
  --by total         el total, en una fila
                     Una semana o un mes en un extremo del periodo solo cuenta sus
                     días dentro del periodo.
  --top N            con --by day, week, month o connection: las N filas con más
                     minutos, de más a menos
  --sort bytes       con --top: las de más tráfico (recibido y enviado) en su lugar
  --connection NOMBRE
                     solo los periodos de esta conexión
Salida:
  --format text      una tabla alineada (lo predeterminado); los caracteres de control
                     de los nombres se muestran como \xHH
  --format csv       valores separados por comas con una fila de encabezado, tal como
                     los escribe «Exportar a CSV...» del historial
  --format json      un objeto: {&quot;version&quot;: 1, &quot;from&quot;, &quot;to&quot;, &quot;by&quot;, &quot;rows&quot;: [...]}
                     (consulte sus claves en linetally(1))
  --database ARCHIVO
                     leer esta base de datos de uso en lugar de la del programa
  --list-connections
                     solo los nombres de las conexiones registradas, uno por línea (se
                     omite un nombre con salto de línea), para scripts de completado
Con los resúmenes va una columna de coste si se ha introducido un coste por minuto en
la configuración, y columnas de tráfico si la base de datos de uso registra el tráfico.

Estado de salida: 0 con filas o sin ellas, y cuando el lector de la salida se detiene
antes (una tubería cerrada, como con head); 2 para un error de uso (una línea, que cita
como mucho 40 caracteres de un valor); 3 si falta la base de datos de uso o no se puede
leer; 4 si no se puede escribir la salida (un disco lleno, una salida cerrada).

Ejemplos:
  linetally report                          este mes, una fila por día
  linetally report --today --by period      cada periodo de hoy
  linetally report --month 2000-02 --by day --format json
  linetally report --by month               este año, una fila por mes
  linetally report --year 2001 --by week --format csv &gt; 2001.csv
  linetally report --year 2001 --top 5      los cinco días de 2001 con más minutos
  linetally report --from 2001-05-01 --to 2001-05-15 --connection Home --by total
</translation>
    </message>
</context>
<context>
    <name>ResultGridModel</name>
    <message>
        <source>Date </source>
        <extracomment>A column of the history&apos;s results: the day of the period.</extracomment>
        <translation>Fecha </translation>
    </message>
    <message>
        <source>From </source>
        <extracomment>A column of the history&apos;s results: the time of day the period began.</extracomment>
        <translation>Desde </translation>
    </message>
    <message>
        <source>To </source>
        <extracomment>A column of the history&apos;s results: the time of day the period ended.</extracomment>
        <translation>Hasta </translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>A column of the history&apos;s results: the period&apos;s minutes.</extracomment>
        <translation>Duración</translation>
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
        <translation>Nombre de la conexión</translation>
    </message>
    <message>
        <source>Total Duration</source>
        <extracomment>A column of the history&apos;s summaries: the sum of the minutes.</extracomment>
        <translation>Duración total</translation>
    </message>
    <message>
        <source>Total Hours</source>
        <extracomment>A column of the history&apos;s summaries: the whole hours of the sum.</extracomment>
        <translation>Horas totales</translation>
    </message>
    <message>
        <source>Total Minutes</source>
        <extracomment>A column of the history&apos;s summaries: the minutes of the sum left over after the whole hours.</extracomment>
        <translation>Minutos totales</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <extracomment>A column of the history&apos;s summaries: the cost per minute times the minutes.</extracomment>
        <translation>Coste total</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source> Settings it holds may be missing. Saving the settings from the settings window writes it anew and keeps the damaged one beside it as Linetally.conf.damaged-&lt;time&gt;.</source>
        <extracomment>Follows what is wrong with the settings file; keep the blank at the start.</extracomment>
        <translation> Puede que falte parte de la configuración que contiene. Al guardar la configuración desde la ventana de configuración, el archivo se escribe de nuevo y el dañado se conserva a su lado como Linetally.conf.damaged-&lt;hora&gt;.</translation>
    </message>
    <message>
        <source>The history cannot be cleared</source>
        <translation>No se puede borrar el historial</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 se indica más de una vez.</translation>
    </message>
    <message>
        <source>--format takes text, json, waybar or oneline, not &apos;%1&apos;.</source>
        <translation>--format admite text, json, waybar u oneline, no «%1».</translation>
    </message>
    <message>
        <source>--check and --format cannot be combined.</source>
        <translation>--check y --format no se pueden combinar.</translation>
    </message>
    <message>
        <source>--database needs a file name.</source>
        <translation>--database necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source> (see linetally status --help)</source>
        <translation> (consulte linetally status --help)</translation>
    </message>
    <message>
        <source>cannot write the output: </source>
        <translation>no se puede escribir la salida: </translation>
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
        <translation>Uso: linetally status [--format text|json|waybar|oneline] [--database ARCHIVO]
     linetally status --check [--database ARCHIVO]
Escribe el estado actual del plan tal como lo muestra la ventana de consumo, sin ventana
y sin que el programa esté en ejecución: el ciclo (o el paquete), los minutos y los datos
consumidos frente a los límites, los días restantes, la proyección al ritmo del ciclo y
lo que aún se puede consumir al día. La base de datos de uso solo se lee; mientras el
programa registra allí un periodo, también cuentan sus minutos y su tráfico hasta ahora.

  --format text      las líneas de la ventana de consumo (lo predeterminado)
  --format json      un objeto, {&quot;version&quot;: 1, ...} (consulte sus claves en linetally(1))
  --format waybar    el objeto que lee el módulo personalizado de waybar
                     (return-type: json)
  --format oneline   una línea corta para una barra de estado (i3blocks, polybar, tmux)
  --check            una línea para la supervisión (Monitoring Plugins): LINETALLY OK,
                     WARNING, CRITICAL o UNKNOWN, un resumen y los datos de rendimiento
  --database ARCHIVO
                     leer esta base de datos de uso en lugar de la del programa
Sin plan, el ciclo es el mes natural y nada tiene límite. Un plan de la configuración
que no se puede usar cuenta como ninguno, y la salida de error estándar indica el motivo.

Estado de salida: 0 si se escribe el estado; 2 para un error de uso; 3 si falta la base
de datos de uso o no se puede leer; 4 si no se puede escribir la salida.
Con --check: 0 por debajo del porcentaje de aviso del plan, 1 al alcanzarlo o superarlo,
2 al alcanzar o superar un límite, 3 para cualquier error (un error de uso, un archivo
que falta o no se puede leer, un plan que no se puede usar).

Ejemplos:
  linetally status
  linetally status --format json | jq .minutes.allowance_per_day
  linetally status --format waybar
  linetally status --check
</translation>
    </message>
    <message>
        <source>no traffic recorded</source>
        <translation>sin tráfico registrado</translation>
    </message>
    <message>
        <source>no plan is set; %1 minutes and %2 since %3</source>
        <translation>no hay ningún plan definido; %1 minutos y %2 desde el %3</translation>
    </message>
    <message>
        <source>the pack starts on %1</source>
        <translation>el paquete empieza el %1</translation>
    </message>
    <message>
        <source>the pack ended on %1: no limit applies</source>
        <translation>el paquete terminó el %1: no se aplica ningún límite</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>1 día restante</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>%1 días restantes</translation>
    </message>
    <message>
        <source>Days left:</source>
        <translation>Días restantes:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Datos:</translation>
    </message>
    <message>
        <source>%1/%2 min (%3 %)</source>
        <translation>%1/%2 min (%3 %)</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1/%2 (%3 %)</source>
        <translation>%1/%2 (%3 %)</translation>
    </message>
    <message>
        <source>no traffic/%1</source>
        <translation>sin tráfico/%1</translation>
    </message>
    <message>
        <source>pack from %1</source>
        <translation>paquete desde el %1</translation>
    </message>
    <message>
        <source>pack ended %1</source>
        <translation>paquete terminado el %1</translation>
    </message>
</context>
<context>
    <name>TrafficColumns</name>
    <message>
        <source>&amp;Traffic</source>
        <extracomment>The history window&apos;s check box that adds the traffic columns.</extracomment>
        <translation>&amp;Tráfico</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>A column of the history&apos;s details: the bytes the period received.</extracomment>
        <translation>Recibidos</translation>
    </message>
    <message>
        <source>Sent</source>
        <extracomment>A column of the history&apos;s details: the bytes the period sent.</extracomment>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Total Received</source>
        <extracomment>A column of the history&apos;s summaries: the bytes received.</extracomment>
        <translation>Total recibido</translation>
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
        <translation>[%1] %2 En línea: %3</translation>
    </message>
    <message>
        <source>[%1] %2 Offline</source>
        <extracomment>The tray icon&apos;s tooltip while offline: %1 the application title, %2 the monitor status (&quot;Inactive&quot;).</extracomment>
        <translation>[%1] %2 Sin conexión</translation>
    </message>
</context>
<context>
    <name>UsageChartModule</name>
    <message>
        <source>%1: no such file</source>
        <translation>%1: no existe el archivo</translation>
    </message>
    <message>
        <source>%1: not a chart module</source>
        <translation>%1: no es un módulo de gráficos</translation>
    </message>
    <message>
        <source>%1: no chart (%2)</source>
        <translation>%1: no hay gráfico (%2)</translation>
    </message>
</context>
<context>
    <name>frmChangePassword</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>&amp;Old Password:</source>
        <translation>Contraseña &amp;anterior:</translation>
    </message>
    <message>
        <source>&amp;New Password:</source>
        <translation>Contraseña &amp;nueva:</translation>
    </message>
    <message>
        <source>&amp;Confirm Password:</source>
        <translation>&amp;Confirmar contraseña:</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
</context>
<context>
    <name>frmNewPassword</name>
    <message>
        <source>New Password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>&amp;New Password :</source>
        <translation>Contraseña &amp;nueva:</translation>
    </message>
    <message>
        <source>&amp;Confirm Password :</source>
        <translation>&amp;Confirmar contraseña:</translation>
    </message>
</context>
<context>
    <name>frmQueries</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>On day/month/year :</source>
        <translation>El día/mes/año:</translation>
    </message>
    <message>
        <source>On month/year :</source>
        <translation>El mes/año:</translation>
    </message>
    <message>
        <source>On year :</source>
        <translation>El año:</translation>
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
        <translation>El día: día</translation>
    </message>
    <message>
        <source>On day: month</source>
        <translation>El día: mes</translation>
    </message>
    <message>
        <source>On day: year</source>
        <translation>El día: año</translation>
    </message>
    <message>
        <source>On month: month</source>
        <translation>El mes: mes</translation>
    </message>
    <message>
        <source>On month: year</source>
        <translation>El mes: año</translation>
    </message>
    <message>
        <source>On year: year</source>
        <translation>El año: año</translation>
    </message>
    <message>
        <source>Co&amp;nnections</source>
        <translation>Co&amp;nexiones</translation>
    </message>
    <message>
        <source>All connections</source>
        <translation>Todas las conexiones</translation>
    </message>
    <message>
        <source>This connection</source>
        <translation>Esta conexión</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Sco&amp;pe</source>
        <translation>&amp;Alcance</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Por fecha</translation>
    </message>
    <message>
        <source>By connection</source>
        <translation>Por conexión</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Summary choice: one row with the total of the period.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Calculate cost</source>
        <translation>Calcular el coste</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>&amp;Resultado</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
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
        <translation>Variable de objeto o variable de bloque With no establecida</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>All Connections</source>
        <extracomment>The last item of the monitored connection&apos;s list: monitor every connection.</extracomment>
        <translation>Todas las conexiones</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Monitored Connection :</source>
        <translation>Conexión &amp;supervisada:</translation>
    </message>
    <message>
        <source>Monitored Connection</source>
        <translation>Conexión supervisada</translation>
    </message>
    <message>
        <source>&amp;Start with windows</source>
        <translation>A&amp;brir al iniciar sesión</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>Cambia&amp;r...</translation>
    </message>
    <message>
        <source>&amp;Require Password</source>
        <translation>&amp;Pedir contraseña</translation>
    </message>
    <message>
        <source>&amp;Enter Cost :</source>
        <translation>&amp;Introducir coste:</translation>
    </message>
    <message>
        <source>Minute cost</source>
        <translation>Coste por minuto</translation>
    </message>
    <message>
        <source>Minute &amp;cost :</source>
        <translation>Coste por &amp;minuto:</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>Borrar el &amp;historial</translation>
    </message>
    <message>
        <source>E&amp;nable monitoring on start</source>
        <translation>Acti&amp;var la supervisión al iniciar</translation>
    </message>
    <message>
        <source>H&amp;ide on start</source>
        <translation>&amp;Ocultar al iniciar</translation>
    </message>
    <message>
        <source>Check status every</source>
        <translation>Comprobar el estado cada</translation>
    </message>
    <message>
        <source>C&amp;heck status every</source>
        <extracomment>Before the list of intervals (1 to 60) and &quot;seconds&quot;: the poll interval.</extracomment>
        <translation>Comprobar el es&amp;tado cada</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>After the list of intervals: &quot;Check status every [5] seconds&quot;.</extracomment>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Note: Some settings won&apos;t be active untill u restart the program</source>
        <translation>Nota: algunos cambios no tendrán efecto hasta que reinicie el programa</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Exportar a CSV...</translation>
    </message>
</context>
<context>
    <name>linetally::ShutdownSignals</name>
    <message>
        <source>Cannot watch for shut-down signals</source>
        <translation>No se pueden vigilar las señales de terminación</translation>
    </message>
</context>
<context>
    <name>linetally::SingleInstance</name>
    <message>
        <source>%1 %2, so Linetally cannot make sure that only one copy of it runs. It runs anyway; a second copy started meanwhile is not stopped. To set this right, remove %1 (as its owner, or with sudo) and start Linetally again.</source>
        <extracomment>%1 a file&apos;s or folder&apos;s path, %2 what is wrong with it (&quot;is not a regular file&quot;).</extracomment>
        <translation>%1 %2, así que Linetally no puede asegurarse de que solo se ejecute una copia. Se ejecuta de todos modos; una segunda copia iniciada mientras tanto no se detiene. Para corregirlo, elimine %1 (como su propietario o con sudo) e inicie Linetally de nuevo.</translation>
    </message>
    <message>
        <source>cannot be made for the lock file</source>
        <extracomment>Follows a folder&apos;s path in &quot;%1 %2, so Linetally cannot make sure ...&quot;.</extracomment>
        <translation>no se puede crear para el archivo de bloqueo</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Follows a file&apos;s path in &quot;%1 %2, so Linetally cannot make sure ...&quot;.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be listened on (%1)</source>
        <extracomment>Follows a socket&apos;s path; %1 the system&apos;s reason.</extracomment>
        <translation>no admite escuchas (%1)</translation>
    </message>
    <message>
        <source>belongs to another user (uid %1)</source>
        <extracomment>Follows a file&apos;s path; %1 the number of the user it belongs to.</extracomment>
        <translation>pertenece a otro usuario (uid %1)</translation>
    </message>
    <message>
        <source>cannot be used (%1)</source>
        <extracomment>Follows a file&apos;s path; %1 why (&quot;held by another copy&quot;).</extracomment>
        <translation>no se puede usar (%1)</translation>
    </message>
    <message>
        <source>does not answer for the copy that holds %1</source>
        <extracomment>Follows a socket&apos;s path; %1 the lock file&apos;s path.</extracomment>
        <translation>no responde por la copia que tiene %1</translation>
    </message>
    <message>
        <source>no permission to make it</source>
        <extracomment>Why the lock file cannot be used: goes into &quot;cannot be used (%1)&quot;.</extracomment>
        <translation>sin permiso para crearlo</translation>
    </message>
    <message>
        <source>it is not a lock file this program can read or make</source>
        <translation>no es un archivo de bloqueo que este programa pueda leer o crear</translation>
    </message>
    <message>
        <source>held by another copy</source>
        <translation>lo tiene otra copia</translation>
    </message>
</context>
<context>
    <name>linetally::TrayMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>linetally::frmMain</name>
    <message>
        <source>&amp;Connections:</source>
        <translation>&amp;Conexiones:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Monitor Status :</source>
        <translation>Supervisión:</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Current Duration: </source>
        <translation>Duración actual: </translation>
    </message>
    <message>
        <source>Total Duration:</source>
        <translation>Duración total:</translation>
    </message>
</context>
<context>
    <name>linetally::plan::PlanMonitor</name>
    <message>
        <source>Path/File access error: the plan&apos;s notices sent in this cycle cannot be kept (%1). They are not sent again while Linetally runs, but may be once it is started again.</source>
        <extracomment>%1 why the file cannot be written.</extracomment>
        <translation>Error de acceso a la ruta o el archivo: no se pueden guardar los avisos del plan enviados en este ciclo (%1). No se vuelven a enviar mientras Linetally esté en ejecución, pero puede que sí cuando se inicie de nuevo.</translation>
    </message>
</context>
<context>
    <name>linetally::plan::frmPlan</name>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Limit in &amp;minutes:</source>
        <translation>Límite en &amp;minutos:</translation>
    </message>
    <message>
        <source>Limit in mega&amp;bytes:</source>
        <translation>Límite en mega&amp;bytes:</translation>
    </message>
    <message>
        <source>A limit of 0 is no limit.</source>
        <translation>Un límite de 0 significa sin límite.</translation>
    </message>
    <message>
        <source>C&amp;onnections:</source>
        <translation>C&amp;onexiones:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>All connections</source>
        <extracomment>The first item of the plan&apos;s connections: the plan counts every connection.</extracomment>
        <translation>Todas</translation>
    </message>
    <message>
        <source>&amp;Warn at percent:</source>
        <translation>&amp;Avisar al porcentaje:</translation>
    </message>
    <message>
        <source>&amp;Hang up at the limit</source>
        <translation>&amp;Colgar al llegar al límite</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Monthly, from &amp;day</source>
        <translation>Mensual, desde el &amp;día</translation>
    </message>
    <message>
        <source>Monthly, from day</source>
        <translation>Mensual, desde el día</translation>
    </message>
    <message>
        <source>A &amp;pack of</source>
        <translation>Un &amp;paquete de</translation>
    </message>
    <message>
        <source>Days of the pack</source>
        <translation>Días del paquete</translation>
    </message>
    <message>
        <source>days &amp;from</source>
        <translation>días d&amp;esde</translation>
    </message>
    <message>
        <source>First day of the pack</source>
        <translation>Primer día del paquete</translation>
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
        <translation>Días restantes:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
    <message>
        <source>Minutes of the limit</source>
        <translation>Minutos del límite</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Datos:</translation>
    </message>
    <message>
        <source>Data of the limit</source>
        <translation>Datos del límite</translation>
    </message>
    <message>
        <source>Minutes per day</source>
        <translation>Minutos por día</translation>
    </message>
    <message>
        <source>Day of the cycle</source>
        <translation>Día del ciclo</translation>
    </message>
    <message>
        <source>Last 12 cycles</source>
        <translation>Últimos 12 ciclos</translation>
    </message>
    <message>
        <source>Cycle starting (month/year)</source>
        <translation>Inicio del ciclo (mes/año)</translation>
    </message>
    <message>
        <source>&amp;Save chart...</source>
        <translation>&amp;Guardar gráfico...</translation>
    </message>
    <message>
        <source>&amp;Plan...</source>
        <translation>&amp;Plan...</translation>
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
        <translation>&amp;Datos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>No traffic</source>
        <extracomment>The data bar&apos;s text while no traffic is recorded.</extracomment>
        <translation>Sin tráfico</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Past the limit of the plan</source>
        <translation>Supera el límite del plan</translation>
    </message>
    <message>
        <source>Data per day</source>
        <translation>Datos por día</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>In a chart&apos;s legend: the bars of the data used.</extracomment>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>The title of a chart&apos;s value axis: the values are minutes.</extracomment>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>In the chart&apos;s legend: today&apos;s bar.</extracomment>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>%1, today: %2</source>
        <extracomment>A bar&apos;s tip: %1 the day (&quot;Mon 5 Jan&quot;), %2 its use (&quot;270 min, 1.9 GB&quot;).</extracomment>
        <translation>%1, hoy: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Daily share of the limit</source>
        <extracomment>In the chart&apos;s legend: the line of the limit divided by the cycle&apos;s days.</extracomment>
        <translation>Cuota diaria del límite</translation>
    </message>
    <message>
        <source>Daily share %1</source>
        <extracomment>On the chart, by the line of the daily share: %1 its amount (&quot;129 min&quot;).</extracomment>
        <translation>Cuota diaria %1</translation>
    </message>
    <message>
        <source>At this rate</source>
        <extracomment>In the chart&apos;s legend: the use to come at the rate so far.</extracomment>
        <translation>A este ritmo</translation>
    </message>
    <message>
        <source>At this rate: %1 a day</source>
        <translation>A este ritmo: %1 al día</translation>
    </message>
    <message>
        <source>No traffic in this cycle yet</source>
        <translation>Aún no hay tráfico en este ciclo</translation>
    </message>
    <message>
        <source>No minutes in this cycle yet</source>
        <translation>Aún no hay minutos en este ciclo</translation>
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
        <translation>Límite</translation>
    </message>
    <message>
        <source>Limit %1</source>
        <extracomment>On the chart, by the line of the limit: %1 its amount (&quot;4,000 min&quot;).</extracomment>
        <translation>Límite %1</translation>
    </message>
    <message>
        <source>At this rate: %1 by %2</source>
        <extracomment>%1 the cycle&apos;s use at its end at this rate, %2 its last day.</extracomment>
        <translation>A este ritmo: %1 para el %2</translation>
    </message>
    <message>
        <source>Nothing recorded in these cycles</source>
        <translation>No hay nada registrado en estos ciclos</translation>
    </message>
    <message>
        <source>A chart is saved as a PNG file (.png) or an SVG file (.svg).</source>
        <translation>Un gráfico se guarda como archivo PNG (.png) o como archivo SVG (.svg).</translation>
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
        <translation>sin registros</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A chart&apos;s tip: %1 the minutes (&quot;270 min&quot;), %2 the data (&quot;1.9 GB&quot; or &quot;no traffic recorded&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no traffic recorded</source>
        <translation>sin tráfico registrado</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A progress bar&apos;s text: %1 the percentage of the limit used.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>At or past the warning of the plan</source>
        <translation>Alcanza o supera el aviso del plan</translation>
    </message>
    <message>
        <source>The plan cannot be used</source>
        <translation>El plan no se puede usar</translation>
    </message>
    <message>
        <source>No limit applies</source>
        <translation>No se aplica ningún límite</translation>
    </message>
</context>
</TS>
