<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppError</name>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Index de tableau de propriété non valide</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the main window hidden in the notification area.</source>
        <translation>Démarrer avec la fenêtre principale masquée dans la zone de notification.</translation>
    </message>
    <message>
        <source>Print the history on standard output, without a window (linetally report --help).</source>
        <translation>Afficher l’historique sur la sortie standard, sans fenêtre (linetally report --help).</translation>
    </message>
    <message>
        <source>| report [options]</source>
        <extracomment>The rest of the usage line after [startup]: &quot;report&quot; is the command&apos;s name.</extracomment>
        <translation>| report [options]</translation>
    </message>
    <message>
        <source>Logs the time this computer spends online over dial-up links.

Usage database: %1 when that file exists,
otherwise %2
(copied at the first start from %3).</source>
        <translation>Enregistre le temps que cet ordinateur passe en ligne par des lignes commutées.

Base de consommation&#xa0;: %1 si ce fichier existe,
sinon %2
(copiée au premier démarrage depuis %3).</translation>
    </message>
    <message>
        <source>Print where the plan stands, for status bars and monitoring, without a window (linetally status --help).</source>
        <translation>Afficher où en est le forfait, pour les barres d’état et la surveillance, sans fenêtre (linetally status --help).</translation>
    </message>
    <message>
        <source>| status [options]</source>
        <extracomment>The rest of the usage line after [startup] | report [options]: &quot;status&quot; is the command&apos;s name.</extracomment>
        <translation>| status [options]</translation>
    </message>
</context>
<context>
    <name>ConnectionList</name>
    <message>
        <source>No dial up connections detected !!</source>
        <extracomment>The one item of the connection lists when the phonebook cannot be listed.</extracomment>
        <translation>Aucune connexion commutée&#xa0;!!</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Could not open the file: %1.</source>
        <translation>Impossible d’ouvrir le fichier&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>DatabaseErrors</name>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Utilisation incorrecte de Null</translation>
    </message>
    <message>
        <source>The database engine reported an error.</source>
        <translation>Le moteur de base de données a signalé une erreur.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Aucun enregistrement en cours.</translation>
    </message>
    <message>
        <source>Not enough space on disk.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <source>Disk or network error.</source>
        <translation>Erreur de disque ou de réseau.</translation>
    </message>
    <message>
        <source>Cannot execute a select query.</source>
        <translation>Impossible d’exécuter une requête de sélection.</translation>
    </message>
    <message>
        <source>Invalid operation.</source>
        <translation>Opération non valide.</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Erreur de conversion de type de données.</translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation>Les modifications demandées dans la table n’ont pas abouti, car elles créeraient des doublons dans l’index, la clé primaire ou la relation.</translation>
    </message>
    <message>
        <source>Could not find file.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>Could not open the file; it is read-only or you do not have permission to use it.</source>
        <translation>Impossible d’ouvrir le fichier&#xa0;; il est en lecture seule ou vous n’avez pas le droit de l’utiliser.</translation>
    </message>
    <message>
        <source>Another program&apos;s write to the file was left unfinished; it must be completed first: start Linetally once, or run sqlite3 on the file.</source>
        <translation>L’écriture d’un autre programme dans le fichier est restée inachevée&#xa0;; elle doit d’abord être terminée&#xa0;: lancez Linetally une fois, ou exécutez sqlite3 sur le fichier.</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1.</source>
        <translation>Trop peu de paramètres. 1 attendu.</translation>
    </message>
    <message>
        <source>Syntax error in query expression.</source>
        <translation>Erreur de syntaxe dans l’expression de la requête.</translation>
    </message>
    <message>
        <source>The database engine cannot find the input table or query.</source>
        <translation>Le moteur de base de données ne trouve pas la table ou la requête source.</translation>
    </message>
    <message>
        <source>The specified field could refer to more than one table listed in the FROM clause of the statement.</source>
        <translation>Le champ indiqué peut désigner plusieurs des tables citées dans la clause FROM de l’instruction.</translation>
    </message>
    <message>
        <source>Undefined function in expression.</source>
        <translation>Fonction non définie dans l’expression.</translation>
    </message>
    <message>
        <source>The INSERT INTO statement contains an unknown field name.</source>
        <translation>L’instruction INSERT INTO contient un nom de champ inconnu.</translation>
    </message>
    <message>
        <source>Invalid SQL statement; expected &apos;DELETE&apos;, &apos;INSERT&apos;, &apos;PROCEDURE&apos;, &apos;SELECT&apos;, or &apos;UPDATE&apos;.</source>
        <translation>Instruction SQL non valide&#xa0;; «&#xa0;DELETE&#xa0;», «&#xa0;INSERT&#xa0;», «&#xa0;PROCEDURE&#xa0;», «&#xa0;SELECT&#xa0;» ou «&#xa0;UPDATE&#xa0;» attendu.</translation>
    </message>
    <message>
        <source>Syntax error in FROM clause.</source>
        <translation>Erreur de syntaxe dans la clause FROM.</translation>
    </message>
    <message>
        <source>Syntax error in INSERT INTO statement.</source>
        <translation>Erreur de syntaxe dans l’instruction INSERT INTO.</translation>
    </message>
    <message>
        <source>The statement includes a reserved word or an argument name that is misspelled or missing, or the punctuation is incorrect.</source>
        <translation>L’instruction contient un mot réservé ou un nom d’argument mal orthographié ou manquant, ou la ponctuation est incorrecte.</translation>
    </message>
    <message>
        <source>Characters found after end of SQL statement.</source>
        <translation>Caractères trouvés après la fin de l’instruction SQL.</translation>
    </message>
    <message>
        <source>Could not update; currently locked.</source>
        <translation>Mise à jour impossible&#xa0;; verrouillage en cours.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation>Cette opération n’est pas prise en charge pour ce type d’objet.</translation>
    </message>
    <message>
        <source>Could not update; currently locked by another user.</source>
        <translation>Mise à jour impossible&#xa0;; verrouillage en cours par un autre utilisateur.</translation>
    </message>
    <message>
        <source>Item not found in this collection.</source>
        <translation>Élément introuvable dans cette collection.</translation>
    </message>
    <message>
        <source>Unrecognized database format.</source>
        <translation>Format de base de données non reconnu.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Objet non valide ou qui n’est plus défini.</translation>
    </message>
</context>
<context>
    <name>DialectLexer</name>
    <message>
        <source>%1 at position %2.</source>
        <translation>%1 à la position %2.</translation>
    </message>
    <message>
        <source>the end of the statement</source>
        <translation>la fin de l’instruction</translation>
    </message>
    <message>
        <source>the string &apos;%1&apos;</source>
        <translation>la chaîne &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unexpected character U+0000</source>
        <translation>Caractère inattendu U+0000</translation>
    </message>
    <message>
        <source>Malformed number &apos;%1&apos;</source>
        <translation>Nombre mal formé &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Missing &apos;]&apos; for the name opened</source>
        <translation>&apos;]&apos; manquant pour le nom ouvert</translation>
    </message>
    <message>
        <source>Invalid bracketed name &apos;[%1]&apos;</source>
        <translation>Nom entre crochets non valide &apos;[%1]&apos;</translation>
    </message>
    <message>
        <source>Missing closing quote for the string opened</source>
        <translation>Guillemet fermant manquant pour la chaîne ouverte</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos;</source>
        <translation>Caractère inattendu &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DialectParser</name>
    <message>
        <source>The expression at position %1 is nested too deeply.</source>
        <translation>L’expression à la position %1 est imbriquée trop profondément.</translation>
    </message>
    <message>
        <source>Found %1 at position %2 where %3 was expected.</source>
        <translation>À la position %2, on attendait %3, mais on a trouvé %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2 is not supported by this engine.</source>
        <translation>&apos;%1&apos; à la position %2 n’est pas pris en charge par ce moteur.</translation>
    </message>
    <message>
        <source>Found %1 at position %2.</source>
        <translation>Élément inattendu à la position %2&#xa0;: %1.</translation>
    </message>
    <message>
        <source>a parameter name</source>
        <translation>un nom de paramètre</translation>
    </message>
    <message>
        <source>Parameter %1 at position %2 is declared twice.</source>
        <translation>Le paramètre %1 à la position %2 est déclaré deux fois.</translation>
    </message>
    <message>
        <source>the parameter type NUMBER, DATETIME or TEXT</source>
        <translation>le type de paramètre NUMBER, DATETIME ou TEXT</translation>
    </message>
    <message>
        <source>an output name after AS</source>
        <translation>un nom de sortie après AS</translation>
    </message>
    <message>
        <source>a table name</source>
        <translation>un nom de table</translation>
    </message>
    <message>
        <source>&apos;,&apos;, WHERE, GROUP BY or the end of the statement</source>
        <translation>&apos;,&apos;, WHERE, GROUP BY ou la fin de l’instruction</translation>
    </message>
    <message>
        <source>a field name</source>
        <translation>un nom de champ</translation>
    </message>
    <message>
        <source>%1 fields but %2 values in the VALUES list at position %3.</source>
        <translation>%1 champs mais %2 valeurs dans la liste VALUES à la position %3.</translation>
    </message>
    <message>
        <source>a field name after &apos;.&apos;</source>
        <translation>un nom de champ après &apos;.&apos;</translation>
    </message>
    <message>
        <source>an expression</source>
        <translation>une expression</translation>
    </message>
</context>
<context>
    <name>DialectTranslator</name>
    <message>
        <source>&apos;%1&apos; at position %2.</source>
        <translation>&apos;%1&apos; à la position %2.</translation>
    </message>
    <message>
        <source>The statement at position %1 is too complex.</source>
        <translation>L’instruction à la position %1 est trop complexe.</translation>
    </message>
    <message>
        <source>Wrong number of arguments for &apos;%1&apos; at position %2.</source>
        <translation>Nombre d’arguments incorrect pour &apos;%1&apos; à la position %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2 is neither a declared parameter nor a field of the tables of the statement.</source>
        <translation>&apos;%1&apos; à la position %2 n’est ni un paramètre déclaré ni un champ des tables de l’instruction.</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>%1 Hours,%2 Minutes.</source>
        <extracomment>%1 whole hours, %2 minutes left over (0 to 59); always the plural words, no blank after the comma.</extracomment>
        <translation>%1&#xa0;h %2&#xa0;min</translation>
    </message>
</context>
<context>
    <name>EditedSettingsFile</name>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d’accès au chemin ou au fichier</translation>
    </message>
</context>
<context>
    <name>LeftOverPeriods</name>
    <message>
        <source> The online period is kept in %1 and is recorded at the next start, or as soon as another period is recorded.</source>
        <extracomment>Follows the description of an error; keep the blank at the start. %1 is a file&apos;s path.</extracomment>
        <translation> La période de connexion est conservée dans %1 et sera enregistrée au prochain démarrage, ou dès qu’une autre période sera enregistrée.</translation>
    </message>
    <message>
        <source>The online period left by an earlier run cannot be read (%1). The file is kept as %2.</source>
        <translation>La période de connexion laissée par une exécution précédente ne peut pas être lue (%1). Le fichier est conservé sous le nom %2.</translation>
    </message>
</context>
<context>
    <name>MainWindowTexts</name>
    <message>
        <source>C&amp;onnect</source>
        <extracomment>Button and tray item: dial the chosen connection. Must differ from &quot;Disc&amp;onnect&quot;.</extracomment>
        <translation>Se c&amp;onnecter</translation>
    </message>
    <message>
        <source>Disc&amp;onnect</source>
        <extracomment>Button and tray item: hang up the current connection. Must differ from &quot;C&amp;onnect&quot;.</extracomment>
        <translation>Se déc&amp;onnecter</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Button and tray item: start monitoring. Must differ from &quot;&amp;Stop&quot;.</extracomment>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Button and tray item: stop monitoring. Must differ from &quot;&amp;Start&quot;.</extracomment>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>H&amp;ide</source>
        <extracomment>Button and tray item: hide the main window in the notification area.</extracomment>
        <translation>&amp;Masquer</translation>
    </message>
    <message>
        <source>Sh&amp;ow</source>
        <extracomment>Tray item: show the hidden main window.</extracomment>
        <translation>A&amp;fficher</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <extracomment>Button and tray item: opens the history window.</extracomment>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <extracomment>Button and tray item: opens the settings window.</extracomment>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>Active</source>
        <extracomment>Monitor status: monitoring is on.</extracomment>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <extracomment>Monitor status: monitoring is off.</extracomment>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Online</source>
        <extracomment>Line status: an online period is current.</extracomment>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <extracomment>Line status: no online period is current.</extracomment>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Can&apos;t hangup connection!!</source>
        <translation>Impossible de raccrocher la connexion&#xa0;!!</translation>
    </message>
    <message>
        <source>Linetally cannot hide: there is no notification area to show it again from.</source>
        <translation>Linetally ne peut pas se masquer&#xa0;: il n’y a pas de zone de notification d’où le réafficher.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error number: %1</source>
        <extracomment>The first line of the error box: %1 the error&apos;s number.</extracomment>
        <translation>Numéro d’erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <extracomment>The second line of the error box: %1 the error&apos;s description.</extracomment>
        <translation>Description&#xa0;: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PasswordHash</name>
    <message>
        <source>The password functions are not available</source>
        <translation>Les fonctions de mot de passe ne sont pas disponibles</translation>
    </message>
    <message>
        <source>The stored password cannot be checked: %1. The settings file has been changed outside the program, so the password is taken as wrong. To set a new one, remove the lines RequirePassword and Password from the settings file Linetally.conf.</source>
        <translation>Le mot de passe enregistré ne peut pas être vérifié&#xa0;: %1. Le fichier de paramètres a été modifié en dehors du programme&#xa0;; le mot de passe est donc considéré comme incorrect. Pour en définir un nouveau, supprimez les lignes RequirePassword et Password du fichier de paramètres Linetally.conf.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>it is not a password hash this program writes</source>
        <translation>ce n’est pas une empreinte de mot de passe écrite par ce programme</translation>
    </message>
    <message>
        <source>its hash asks for m=%1 KiB of memory, t=%2 passes and p=%3 lanes, more than this program ever writes (at most m=%4, t=%5, p=%6)</source>
        <translation>son empreinte demande m=%1&#xa0;Kio de mémoire, t=%2 passes et p=%3 voies, plus que ce programme n’en écrit jamais (au plus m=%4, t=%5, p=%6)</translation>
    </message>
</context>
<context>
    <name>PasswordTexts</name>
    <message>
        <source>Login</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Invalid Password, try again!</source>
        <translation>Mot de passe incorrect, veuillez réessayer&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid Old Password, try again!</source>
        <translation>Ancien mot de passe incorrect, veuillez réessayer&#xa0;!</translation>
    </message>
    <message>
        <source>Please Check that the two passwords are the same.</source>
        <translation>Veuillez vérifier que les deux mots de passe sont identiques.</translation>
    </message>
</context>
<context>
    <name>PeriodCheckpoint</name>
    <message>
        <source>Path/File access error: cannot move %1: %2</source>
        <translation>Erreur d’accès au chemin ou au fichier&#xa0;: impossible de déplacer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>le nombre %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>le texte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>la valeur null</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 n’est pas un texte</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>%1 holds control characters</source>
        <translation>%1 contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>%1 is not a time of day</source>
        <translation>%1 n’est pas une heure</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 n’est pas une date</translation>
    </message>
    <message>
        <source>%1 is not a whole number of minutes</source>
        <translation>%1 n’est pas un nombre entier de minutes</translation>
    </message>
    <message>
        <source>%1 is neither true nor false</source>
        <translation>%1 n’est ni vrai ni faux</translation>
    </message>
    <message>
        <source>%1 is not a date and time</source>
        <translation>%1 n’est pas une date avec une heure</translation>
    </message>
    <message>
        <source>%1 minutes counted, but no time of the last one</source>
        <translation>%1 minutes comptées, mais pas l’heure de la dernière</translation>
    </message>
    <message>
        <source>a last counted minute, but no minutes</source>
        <translation>une dernière minute comptée, mais aucune minute</translation>
    </message>
    <message>
        <source>its days (%1 to %2) lie after today, %3</source>
        <translation>ses jours (du %1 au %2) sont postérieurs à aujourd’hui, %3</translation>
    </message>
    <message>
        <source>it began on %1, more than %2 days before today, %3</source>
        <translation>elle a commencé le %1, plus de %2 jours avant aujourd’hui, %3</translation>
    </message>
    <message>
        <source>its last counted minute (%1) lies before its start (%2)</source>
        <translation>sa dernière minute comptée (%1) précède son début (%2)</translation>
    </message>
    <message>
        <source>%1 minutes do not fit between its start (%2) and its last counted minute (%3)</source>
        <translation>%1 minutes ne tiennent pas entre son début (%2) et sa dernière minute comptée (%3)</translation>
    </message>
    <message>
        <source>Path/File access error: cannot create %1: %2</source>
        <translation>Erreur d’accès au chemin ou au fichier&#xa0;: impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erreur d’accès au chemin ou au fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Path/File access error: cannot remove %1: %2</source>
        <translation>Erreur d’accès au chemin ou au fichier&#xa0;: impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop volumineux</translation>
    </message>
    <message>
        <source>not a checkpoint (%1 at byte %2)</source>
        <translation>pas un point de reprise (%1 à l’octet %2)</translation>
    </message>
    <message>
        <source>not a checkpoint (a JSON array, not an object)</source>
        <translation>pas un point de reprise (un tableau JSON, pas un objet)</translation>
    </message>
    <message>
        <source>not a checkpoint (its format is %1)</source>
        <translation>pas un point de reprise (son format est %1)</translation>
    </message>
    <message>
        <source>its version is %1, not a number</source>
        <translation>sa version est %1, pas un nombre</translation>
    </message>
    <message>
        <source>version %1 is not known</source>
        <translation>la version %1 est inconnue</translation>
    </message>
    <message>
        <source>incomplete: no &quot;%1&quot;</source>
        <translation>incomplet&#xa0;: pas de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>not a period this program counted: %1</source>
        <translation>pas une période comptée par ce programme&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PeriodStep</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument non valide</translation>
    </message>
    <message>
        <source>Unknown Date!!</source>
        <translation>Date inconnue&#xa0;!!</translation>
    </message>
</context>
<context>
    <name>PlanFeature</name>
    <message>
        <source>&amp;Usage...</source>
        <extracomment>The tray menu&apos;s item that opens the usage window.</extracomment>
        <translation>&amp;Consommation...</translation>
    </message>
</context>
<context>
    <name>PlanInput</name>
    <message>
        <source>The cycle starts on a day from 1 to 28.</source>
        <translation>La période commence un jour compris entre 1 et 28.</translation>
    </message>
    <message>
        <source>The limit in minutes is a whole number from 0 (no limit) to %1.</source>
        <translation>La limite en minutes est un nombre entier de 0 (aucune limite) à %1.</translation>
    </message>
    <message>
        <source>The limit in megabytes is a whole number from 0 (no limit) to %1.</source>
        <translation>La limite en mégaoctets est un nombre entier de 0 (aucune limite) à %1.</translation>
    </message>
    <message>
        <source>Choose all connections or one connection.</source>
        <translation>Choisissez toutes les connexions ou une seule connexion.</translation>
    </message>
    <message>
        <source>The warning comes at a percentage from 1 to 99.</source>
        <translation>L’avertissement se déclenche à un pourcentage compris entre 1 et 99.</translation>
    </message>
    <message>
        <source>A pack has from 1 to %1 days.</source>
        <translation>Un pass compte de 1 à %1 jours.</translation>
    </message>
    <message>
        <source>The pack starts on a day written dd/mm/yyyy.</source>
        <translation>Le pass commence un jour écrit jj/mm/aaaa.</translation>
    </message>
</context>
<context>
    <name>PlanSettings</name>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d’accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>the settings file cannot be read: %1</source>
        <translation>impossible de lire le fichier de paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>the settings file %1 is not in the form of a settings file</source>
        <translation>le fichier de paramètres %1 n’a pas la forme d’un fichier de paramètres</translation>
    </message>
    <message>
        <source>Kind %1 is neither monthly nor pack</source>
        <translation>Kind %1 n’est ni monthly ni pack</translation>
    </message>
    <message>
        <source>is no number of days from 1 to %1</source>
        <translation>n’est pas un nombre de jours de 1 à %1</translation>
    </message>
    <message>
        <source>a pack needs its number of days, PackDays</source>
        <translation>un pass demande son nombre de jours, PackDays</translation>
    </message>
    <message>
        <source>a pack needs its first day, PackStart</source>
        <translation>un pass demande son premier jour, PackStart</translation>
    </message>
    <message>
        <source>PackStart %1 is no first day of a pack (YYYY-MM-DD, its days in the years 100 to 9999)</source>
        <translation>PackStart %1 n’est pas un premier jour de pass (AAAA-MM-JJ, ses jours dans les années 100 à 9999)</translation>
    </message>
    <message>
        <source>is no day from 1 to 28</source>
        <translation>n’est pas un jour de 1 à 28</translation>
    </message>
    <message>
        <source>is no whole number from 0 to %1</source>
        <translation>n’est pas un nombre entier de 0 à %1</translation>
    </message>
    <message>
        <source>is neither 0 nor 1</source>
        <translation>n’est ni 0 ni 1</translation>
    </message>
    <message>
        <source>Scope %1 is no connection&apos;s name</source>
        <translation>Scope %1 n’est pas un nom de connexion</translation>
    </message>
    <message>
        <source>AllConnections=0 names no connection in Scope</source>
        <translation>AllConnections=0, mais Scope ne nomme aucune connexion</translation>
    </message>
    <message>
        <source>is no percentage from 1 to 99</source>
        <translation>n’est pas un pourcentage de 1 à 99</translation>
    </message>
    <message>
        <source>The plan in the settings cannot be used (%1): no plan applies.</source>
        <translation>Le forfait des paramètres est inutilisable (%1)&#xa0;: aucun forfait ne s’applique.</translation>
    </message>
</context>
<context>
    <name>PlanStanding</name>
    <message>
        <source>%1 minutes (no limit)</source>
        <translation>%1&#xa0;minutes (aucune limite)</translation>
    </message>
    <message>
        <source>%1 of %2 minutes (%3 %)</source>
        <extracomment>%1 the minutes used, %2 the limit, %3 the percentage of the limit used.</extracomment>
        <translation>%1 sur %2&#xa0;minutes (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>No traffic recorded (limit %1)</source>
        <translation>Aucun trafic enregistré (limite %1)</translation>
    </message>
    <message>
        <source>No traffic recorded</source>
        <translation>Aucun trafic enregistré</translation>
    </message>
    <message>
        <source>%1 (no limit)</source>
        <extracomment>%1 the data used (&quot;850 MB&quot;).</extracomment>
        <translation>%1 (aucune limite)</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 %)</source>
        <extracomment>%1 the data used (&quot;850 MB&quot;), %2 the limit (&quot;1.0 GB&quot;), %3 the percentage of the limit used.</extracomment>
        <translation>%1 sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>%1 day left, until %2</source>
        <extracomment>%1 is 1; %2 the cycle&apos;s last day.</extracomment>
        <translation>%1 jour restant, jusqu’au %2</translation>
    </message>
    <message>
        <source>%1 days left, until %2</source>
        <extracomment>%1 the days left of the cycle (not 1); %2 the cycle&apos;s last day.</extracomment>
        <translation>%1 jours restants, jusqu’au %2</translation>
    </message>
    <message>
        <source>At this rate: %1 of %2 minutes</source>
        <extracomment>The projection: %1 the minutes the cycle will have used at this rate, %2 the limit.</extracomment>
        <translation>À ce rythme&#xa0;: %1 sur %2&#xa0;minutes</translation>
    </message>
    <message>
        <source>At this rate: %1 minutes</source>
        <translation>À ce rythme&#xa0;: %1&#xa0;minutes</translation>
    </message>
    <message>
        <source>; %1 of %2</source>
        <extracomment>After the projected minutes: %1 the data projected, %2 the limit.</extracomment>
        <translation>; %1 sur %2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>%1 the projection of the minutes (and the data), %2 the cycle&apos;s last day.</extracomment>
        <translation>%1 d’ici le %2</translation>
    </message>
    <message>
        <source>The minutes and the data are used up</source>
        <translation>Les minutes et les données sont épuisées</translation>
    </message>
    <message>
        <source>The minutes are used up</source>
        <translation>Les minutes sont épuisées</translation>
    </message>
    <message>
        <source>The data is used up</source>
        <translation>Les données sont épuisées</translation>
    </message>
    <message>
        <source>At this rate the minutes run out on %1, the data on %2</source>
        <translation>À ce rythme, les minutes seront épuisées le %1, les données le %2</translation>
    </message>
    <message>
        <source>at this rate the minutes run out on %1, the data on %2</source>
        <extracomment>Follows &quot;The minutes are used up; &quot; or the like.</extracomment>
        <translation>à ce rythme, les minutes seront épuisées le %1, les données le %2</translation>
    </message>
    <message>
        <source>At this rate the minutes run out on %1</source>
        <translation>À ce rythme, les minutes seront épuisées le %1</translation>
    </message>
    <message>
        <source>at this rate the minutes run out on %1</source>
        <extracomment>Follows &quot;The data is used up; &quot;.</extracomment>
        <translation>à ce rythme, les minutes seront épuisées le %1</translation>
    </message>
    <message>
        <source>At this rate the data runs out on %1</source>
        <translation>À ce rythme, les données seront épuisées le %1</translation>
    </message>
    <message>
        <source>at this rate the data runs out on %1</source>
        <extracomment>Follows &quot;The minutes are used up; &quot;.</extracomment>
        <translation>à ce rythme, les données seront épuisées le %1</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>Du %1 au %2, %3</translation>
    </message>
    <message>
        <source>all connections</source>
        <translation>toutes les connexions</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <extracomment>A pack still to come: %1 its days, %2 its first day, %3 its last day.</extracomment>
        <translation>%1 jours, du %2 au %3</translation>
    </message>
    <message>
        <source>None: the pack ended on %1</source>
        <extracomment>%1 the pack&apos;s last day.</extracomment>
        <translation>Aucun&#xa0;: le pass s’est terminé le %1</translation>
    </message>
    <message>
        <source>The pack starts on %1.</source>
        <translation>Le pass commence le %1.</translation>
    </message>
    <message>
        <source>The pack ended on %1: no limit applies until a new one is entered.</source>
        <translation>Le pass s’est terminé le %1&#xa0;: aucune limite ne s’applique jusqu’à la saisie d’un nouveau pass.</translation>
    </message>
    <message>
        <source>Pack:</source>
        <translation>Pass&#xa0;:</translation>
    </message>
    <message>
        <source>Cycle:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <source>You can use %1 minutes and %2 a day until %3</source>
        <translation>Vous pouvez consommer %1&#xa0;minutes et %2 par jour jusqu’au %3</translation>
    </message>
    <message>
        <source>You can use %1 minutes a day until %2</source>
        <translation>Vous pouvez consommer %1&#xa0;minutes par jour jusqu’au %2</translation>
    </message>
    <message>
        <source>You can use %1 a day until %2</source>
        <translation>Vous pouvez consommer %1 par jour jusqu’au %2</translation>
    </message>
    <message>
        <source>Plan: the pack starts on %1</source>
        <translation>Forfait&#xa0;: le pass commence le %1</translation>
    </message>
    <message>
        <source>Plan: the pack ended on %1</source>
        <translation>Forfait&#xa0;: le pass s’est terminé le %1</translation>
    </message>
    <message>
        <source>%1 % of minutes</source>
        <translation>%1&#xa0;% des minutes</translation>
    </message>
    <message>
        <source>%1 % of data</source>
        <translation>%1&#xa0;% des données</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>1 jour restant</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>%1 jours restants</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Forfait&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PlanWarnings</name>
    <message>
        <source>%1 in the cycle.</source>
        <extracomment>The second line of a plan notice: %1 the days left (&quot;12 days left, until 14/01/2027&quot;).</extracomment>
        <translation>Période de facturation&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The line is being hung up, as the plan asks.</source>
        <translation>La ligne est raccrochée, comme le demande le forfait.</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Linetally: plan limit reached</source>
        <translation>Linetally&#xa0;: limite du forfait atteinte</translation>
    </message>
    <message>
        <source>Linetally: %1 % of the plan used</source>
        <extracomment>A notice&apos;s title: %1 the percentage of the plan&apos;s limit used.</extracomment>
        <translation>Linetally&#xa0;: %1&#xa0;% du forfait consommé</translation>
    </message>
    <message>
        <source>Minutes used: %1 of %2.</source>
        <extracomment>A notice&apos;s first line: %1 the minutes used, %2 the limit in minutes.</extracomment>
        <translation>Minutes consommées&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>Data used: %1 of %2.</source>
        <extracomment>A notice&apos;s first line: %1 the data used (&quot;850 MB&quot;), %2 the limit (&quot;1.0 GB&quot;).</extracomment>
        <translation>Données consommées&#xa0;: %1 sur %2.</translation>
    </message>
</context>
<context>
    <name>PppdDialup</name>
    <message>
        <source>The dial-up connections of pppd cannot be listed: the folder %1 cannot be read (%2).</source>
        <extracomment>%1 a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Les connexions par ligne commutée de pppd ne peuvent pas être listées&#xa0;: le dossier %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>Only root and the members of the group %1 may read it. To become a member, run</source>
        <extracomment>%1 a group&apos;s name. The next line is the command that does it.</extracomment>
        <translation>Seuls root et les membres du groupe %1 peuvent le lire. Pour devenir membre, exécutez</translation>
    </message>
    <message>
        <source>then log out and log in again.</source>
        <extracomment>After the command that makes the user a member of the group.</extracomment>
        <translation>puis fermez votre session et ouvrez-la de nouveau.</translation>
    </message>
</context>
<context>
    <name>ProcessStarter</name>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Impossible de lancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2.</source>
        <translation>%1 a été arrêté par le signal %2.</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2.</source>
        <translation>%1 s’est terminé avec le code de sortie %2.</translation>
    </message>
</context>
<context>
    <name>QSettingsStorage</name>
    <message>
        <source>line %1, %2,</source>
        <translation>ligne %1, %2,</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte</source>
        <translation>%1 contient un octet NUL</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text</source>
        <translation>%1 contient des octets qui ne sont pas du texte UTF-8</translation>
    </message>
    <message>
        <source>%1 begins with a byte order mark</source>
        <translation>%1 commence par une marque d’ordre des octets</translation>
    </message>
    <message>
        <source>%1 opens a section name without closing it with &apos;]&apos;</source>
        <translation>%1 ouvre un nom de section sans le fermer par «&#xa0;]&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is neither a section, a setting nor a comment</source>
        <translation>%1 n’est ni une section, ni un paramètre, ni un commentaire</translation>
    </message>
    <message>
        <source>The settings file %1.</source>
        <translation>Le fichier de paramètres %1.</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>il n’est pas au format des paramètres</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2.</source>
        <translation>Le fichier de paramètres %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Path/File access error: cannot move %1: %2</source>
        <translation>Erreur d’accès au chemin ou au fichier&#xa0;: impossible de déplacer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read.</source>
        <translation>Le fichier de paramètres %1 ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>QueryDef</name>
    <message>
        <source>(&apos;%1&apos; has no value)</source>
        <translation>(«&#xa0;%1&#xa0;» n’a pas de valeur)</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>impossible de définir les droits de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot close %1: %2</source>
        <translation>impossible de fermer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossible de remplacer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>cannot write the output: %1</source>
        <extracomment>%1 why the output cannot be written.</extracomment>
        <translation>impossible d’écrire la sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>settings: %1</source>
        <extracomment>%1 what is wrong with the settings file.</extracomment>
        <translation>paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (see linetally report --help)</source>
        <extracomment>%1 what is wrong with the command line.</extracomment>
        <translation>%1 (voir linetally report --help)</translation>
    </message>
</context>
<context>
    <name>ReportFormats</name>
    <message>
        <source>Week</source>
        <extracomment>A column of linetally report --by week: the week (2026-W51).</extracomment>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>A column of linetally report --by month: the month (2026-12).</extracomment>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>A column of linetally report --by year: the year.</extracomment>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source> (the last row written may be cut short)</source>
        <extracomment>Follows why the output could not be written; keep the blank at the start.</extracomment>
        <translation> (la dernière ligne écrite est peut-être tronquée)</translation>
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
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;--%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 est indiqué plus d’une fois.</translation>
    </message>
    <message>
        <source>--list-connections goes with --database only, not with --%1.</source>
        <translation>--list-connections ne s’emploie qu’avec --database, pas avec --%1.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be combined.</source>
        <translation>--%1 et --%2 ne peuvent pas être combinés.</translation>
    </message>
    <message>
        <source>--by takes %1, not &apos;%2&apos;.</source>
        <translation>--by accepte %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--from: &apos;%1&apos; is not a day (YYYY-MM-DD).</source>
        <translation>--from&#xa0;: «&#xa0;%1&#xa0;» n’est pas un jour (AAAA-MM-JJ).</translation>
    </message>
    <message>
        <source>--to: &apos;%1&apos; is not a day (YYYY-MM-DD).</source>
        <translation>--to&#xa0;: «&#xa0;%1&#xa0;» n’est pas un jour (AAAA-MM-JJ).</translation>
    </message>
    <message>
        <source>--month: &apos;%1&apos; is not a month (YYYY-MM).</source>
        <translation>--month&#xa0;: «&#xa0;%1&#xa0;» n’est pas un mois (AAAA-MM).</translation>
    </message>
    <message>
        <source>--year: &apos;%1&apos; is not a year (YYYY).</source>
        <translation>--year&#xa0;: «&#xa0;%1&#xa0;» n’est pas une année (AAAA).</translation>
    </message>
    <message>
        <source>--to %1 is before --from %2.</source>
        <translation>--to %1 est antérieur à --from %2.</translation>
    </message>
    <message>
        <source>The period would end on %1, before it starts on %2.</source>
        <translation>La période se terminerait le %1, avant son début le %2.</translation>
    </message>
    <message>
        <source>--top: &apos;%1&apos; is not a number of rows (1 or more).</source>
        <translation>--top&#xa0;: «&#xa0;%1&#xa0;» n’est pas un nombre de lignes (1 ou plus).</translation>
    </message>
    <message>
        <source>--top goes with --by day, week, month or connection, not --by %1.</source>
        <translation>--top s’emploie avec --by day, week, month ou connection, pas avec --by %1.</translation>
    </message>
    <message>
        <source>--sort goes with --top.</source>
        <translation>--sort s’emploie avec --top.</translation>
    </message>
    <message>
        <source>--sort takes %1, not &apos;%2&apos;.</source>
        <translation>--sort accepte %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--format takes %1, not &apos;%2&apos;.</source>
        <translation>--format accepte %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--database needs a file name.</source>
        <translation>--database demande un nom de fichier.</translation>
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
        <translation>Utilisation&#xa0;: linetally report [--from AAAA-MM-JJ] [--to AAAA-MM-JJ | --today |
                               --month AAAA-MM | --year AAAA | --cycle]
                               [--by period|day|week|month|year|connection|total]
                               [--top N [--sort minutes|bytes]] [--connection NOM]
                               [--format text|csv|json] [--database FICHIER]
              linetally report --list-connections [--database FICHIER]
Affiche les périodes de connexion enregistrées comme la fenêtre de l’historique
les montre, sans fenêtre ni copie en cours d’exécution. La base de consommation
est seulement lue, même pendant que le programme enregistre.

Période (sans option de période&#xa0;: le mois en cours, l’année en cours avec
--by week ou month, toutes les années de la base de consommation avec --by year&#xa0;;
les jours des deux bornes sont inclus)&#xa0;:
  --from AAAA-MM-JJ  le premier jour&#xa0;; sans autre option de période, jusqu’à
                     aujourd’hui
  --to AAAA-MM-JJ    le dernier jour&#xa0;; sans --from, depuis le premier du mois
  --today            aujourd’hui
  --month AAAA-MM    un mois civil
  --year AAAA        une année civile
  --cycle            la période de facturation en cours du forfait (le mois
                     civil si aucun forfait n’est défini), de la connexion du
                     forfait s’il en compte une&#xa0;; --connection en désigne
                     une autre
Lignes&#xa0;:
  --by period        chaque période de connexion enregistrée (les Détails de
                     l’historique)
  --by day           un résumé par date (par défaut)
  --by week          un résumé par semaine, du lundi au dimanche (ISO 8601&#xa0;:
                     2026-W51)
  --by month         un résumé par mois civil (2026-12)
  --by year          un résumé par année civile
  --by connection    un résumé par connexion
  --by total         le total, en une seule ligne
                     Une semaine ou un mois à l’une des bornes de la période ne
                     compte que ses jours compris dans la période.
  --top N            avec --by day, week, month ou connection&#xa0;: les N lignes qui
                     ont le plus de minutes, par ordre décroissant
  --sort bytes       avec --top&#xa0;: le plus de trafic (reçu et envoyé) à la place
  --connection NOM   seulement les périodes de cette connexion
Sortie&#xa0;:
  --format text      un tableau aligné (par défaut)&#xa0;; les caractères de contrôle
                     des noms s’affichent sous la forme \xHH
  --format csv       des valeurs séparées par des virgules, avec une ligne
                     d’en-tête, comme les écrit «&#xa0;Exporter en CSV...&#xa0;» dans
                     l’historique
  --format json      un objet&#xa0;: {&quot;version&quot;: 1, &quot;from&quot;, &quot;to&quot;, &quot;by&quot;, &quot;rows&quot;: [...]}
                     (voir linetally(1) pour ses clés)
  --database FICHIER lire cette base de consommation au lieu de celle du
                     programme
  --list-connections
                     seulement les noms des connexions enregistrées, un par
                     ligne (un nom contenant un saut de ligne est omis), pour
                     les scripts de complètement
Les résumés ont une colonne de coût quand un coût par minute est indiqué dans
les paramètres, et des colonnes de trafic quand la base de consommation
enregistre le trafic.

Code de sortie&#xa0;: 0 avec ou sans lignes, et quand le lecteur de la sortie s’arrête
tôt (un tube fermé, comme avec head)&#xa0;; 2 pour une erreur d’utilisation (une ligne
qui cite au plus 40 caractères d’une valeur)&#xa0;; 3 quand la base de consommation est
absente ou illisible&#xa0;; 4 quand la sortie ne peut pas être écrite (disque plein,
sortie fermée).

Exemples&#xa0;:
  linetally report                          ce mois-ci, une ligne par jour
  linetally report --today --by period      chaque période d’aujourd’hui
  linetally report --month 2000-02 --by day --format json
  linetally report --by month               cette année, une ligne par mois
  linetally report --year 2001 --by week --format csv &gt; 2001.csv
  linetally report --year 2001 --top 5      les 5 jours de 2001 les plus longs en ligne
  linetally report --from 2001-05-01 --to 2001-05-15 --connection Home --by total
</translation>
    </message>
</context>
<context>
    <name>ResultGridModel</name>
    <message>
        <source>Date </source>
        <extracomment>A column of the history&apos;s results: the day of the period.</extracomment>
        <translation>Date </translation>
    </message>
    <message>
        <source>From </source>
        <extracomment>A column of the history&apos;s results: the time of day the period began.</extracomment>
        <translation>Début </translation>
    </message>
    <message>
        <source>To </source>
        <extracomment>A column of the history&apos;s results: the time of day the period ended.</extracomment>
        <translation>Fin </translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>A column of the history&apos;s results: the period&apos;s minutes.</extracomment>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>A column of the history&apos;s results: the whole hours of the duration.</extracomment>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the history&apos;s results: the minutes left over after the whole hours.</extracomment>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Nom de la connexion</translation>
    </message>
    <message>
        <source>Total Duration</source>
        <extracomment>A column of the history&apos;s summaries: the sum of the minutes.</extracomment>
        <translation>Durée totale</translation>
    </message>
    <message>
        <source>Total Hours</source>
        <extracomment>A column of the history&apos;s summaries: the whole hours of the sum.</extracomment>
        <translation>Total heures</translation>
    </message>
    <message>
        <source>Total Minutes</source>
        <extracomment>A column of the history&apos;s summaries: the minutes of the sum left over after the whole hours.</extracomment>
        <translation>Total minutes</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <extracomment>A column of the history&apos;s summaries: the cost per minute times the minutes.</extracomment>
        <translation>Coût total</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source> Settings it holds may be missing. Saving the settings from the settings window writes it anew and keeps the damaged one beside it as Linetally.conf.damaged-&lt;time&gt;.</source>
        <extracomment>Follows what is wrong with the settings file; keep the blank at the start.</extracomment>
        <translation> Des paramètres qu’il contient peuvent manquer. Enregistrer les paramètres depuis la fenêtre des paramètres le réécrit et garde l’ancien, endommagé, à côté sous le nom Linetally.conf.damaged-&lt;heure&gt;.</translation>
    </message>
    <message>
        <source>The history cannot be cleared</source>
        <translation>L’historique ne peut pas être effacé</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 est indiqué plus d’une fois.</translation>
    </message>
    <message>
        <source>--format takes text, json, waybar or oneline, not &apos;%1&apos;.</source>
        <translation>--format accepte text, json, waybar ou oneline, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--check and --format cannot be combined.</source>
        <translation>--check et --format ne peuvent pas être combinés.</translation>
    </message>
    <message>
        <source>--database needs a file name.</source>
        <translation>--database demande un nom de fichier.</translation>
    </message>
    <message>
        <source> (see linetally status --help)</source>
        <translation> (voir linetally status --help)</translation>
    </message>
    <message>
        <source>cannot write the output: </source>
        <translation>impossible d’écrire la sortie&#xa0;: </translation>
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
        <translation>Utilisation&#xa0;: linetally status [--format text|json|waybar|oneline]
                               [--database FICHIER]
              linetally status --check [--database FICHIER]
Affiche où en est le forfait maintenant, comme la fenêtre de consommation le montre,
sans fenêtre ni copie en cours d’exécution&#xa0;: la période (ou le pass), les minutes et
les données consommées par rapport aux limites, les jours restants, la projection au
rythme de la période et ce qui peut encore être consommé par jour. La base de
consommation est seulement lue&#xa0;; pendant que le programme y enregistre une période,
ses minutes et son trafic jusqu’ici comptent aussi.

  --format text      les lignes de la fenêtre de consommation (par défaut)
  --format json      un objet, {&quot;version&quot;: 1, ...} (voir linetally(1) pour ses clés)
  --format waybar    l’objet que lit le module personnalisé de waybar
                     (return-type: json)
  --format oneline   une ligne courte pour une barre d’état (i3blocks, polybar, tmux)
  --check            une ligne pour la surveillance (Monitoring Plugins)&#xa0;:
                     LINETALLY OK, WARNING, CRITICAL ou UNKNOWN, un résumé et les
                     données de performance
  --database FICHIER lire cette base de consommation au lieu de celle du programme
Sans forfait, la période est le mois civil et rien n’a de limite. Un forfait des
paramètres qui ne peut pas être utilisé est traité comme absent, et la sortie
d’erreur standard indique pourquoi.

Code de sortie&#xa0;: 0 quand l’état est écrit&#xa0;; 2 pour une erreur d’utilisation&#xa0;; 3 quand
la base de consommation est absente ou illisible&#xa0;; 4 quand la sortie ne peut pas
être écrite.
Avec --check&#xa0;: 0 sous le pourcentage d’avertissement du forfait, 1 à ce pourcentage
ou au-delà, 2 à une limite ou au-delà, 3 pour toute erreur (une erreur d’utilisation,
un fichier absent ou illisible, un forfait inutilisable).

Exemples&#xa0;:
  linetally status
  linetally status --format json | jq .minutes.allowance_per_day
  linetally status --format waybar
  linetally status --check
</translation>
    </message>
    <message>
        <source>no traffic recorded</source>
        <translation>aucun trafic enregistré</translation>
    </message>
    <message>
        <source>no plan is set; %1 minutes and %2 since %3</source>
        <translation>aucun forfait n’est défini&#xa0;; %1&#xa0;minutes et %2 depuis le %3</translation>
    </message>
    <message>
        <source>the pack starts on %1</source>
        <translation>le pass commence le %1</translation>
    </message>
    <message>
        <source>the pack ended on %1: no limit applies</source>
        <translation>le pass s’est terminé le %1&#xa0;: aucune limite ne s’applique</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>1 jour restant</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>%1 jours restants</translation>
    </message>
    <message>
        <source>Days left:</source>
        <translation>Jours restants&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutes&#xa0;:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Données&#xa0;:</translation>
    </message>
    <message>
        <source>%1/%2 min (%3 %)</source>
        <translation>%1/%2&#xa0;min (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1/%2 (%3 %)</source>
        <translation>%1/%2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>no traffic/%1</source>
        <translation>aucun trafic/%1</translation>
    </message>
    <message>
        <source>pack from %1</source>
        <translation>pass dès le %1</translation>
    </message>
    <message>
        <source>pack ended %1</source>
        <translation>pass terminé le %1</translation>
    </message>
</context>
<context>
    <name>TrafficColumns</name>
    <message>
        <source>&amp;Traffic</source>
        <extracomment>The history window&apos;s check box that adds the traffic columns.</extracomment>
        <translation>&amp;Trafic</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>A column of the history&apos;s details: the bytes the period received.</extracomment>
        <translation>Reçus</translation>
    </message>
    <message>
        <source>Sent</source>
        <extracomment>A column of the history&apos;s details: the bytes the period sent.</extracomment>
        <translation>Envoyés</translation>
    </message>
    <message>
        <source>Total Received</source>
        <extracomment>A column of the history&apos;s summaries: the bytes received.</extracomment>
        <translation>Total reçu</translation>
    </message>
    <message>
        <source>Total Sent</source>
        <extracomment>A column of the history&apos;s summaries: the bytes sent.</extracomment>
        <translation>Total envoyé</translation>
    </message>
</context>
<context>
    <name>TrafficUnits</name>
    <message>
        <source>B</source>
        <extracomment>The unit of bytes, after a figure: &quot;512 B&quot;.</extracomment>
        <translation>o</translation>
    </message>
    <message>
        <source>KB</source>
        <extracomment>The unit of kilobytes (1,000 bytes), after a figure: &quot;48 KB&quot;.</extracomment>
        <translation>ko</translation>
    </message>
    <message>
        <source>MB</source>
        <extracomment>The unit of megabytes (1,000,000 bytes), after a figure: &quot;2.5 MB&quot;.</extracomment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <extracomment>The unit of gigabytes (1,000,000,000 bytes), after a figure: &quot;1.0 GB&quot;.</extracomment>
        <translation>Go</translation>
    </message>
</context>
<context>
    <name>TrayToolTip</name>
    <message>
        <source>[%1] %2 Online for: %3</source>
        <extracomment>The tray icon&apos;s tooltip while online: %1 the application title, %2 the monitor status (&quot;Active&quot;), %3 the current duration (&quot;0 Hours,5 Minutes.&quot;).</extracomment>
        <translation>[%1] %2, en ligne depuis&#xa0;: %3</translation>
    </message>
    <message>
        <source>[%1] %2 Offline</source>
        <extracomment>The tray icon&apos;s tooltip while offline: %1 the application title, %2 the monitor status (&quot;Inactive&quot;).</extracomment>
        <translation>[%1] %2, hors ligne</translation>
    </message>
</context>
<context>
    <name>UsageChartModule</name>
    <message>
        <source>%1: no such file</source>
        <translation>%1&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <source>%1: not a chart module</source>
        <translation>%1&#xa0;: pas un module de graphiques</translation>
    </message>
    <message>
        <source>%1: no chart (%2)</source>
        <translation>%1&#xa0;: aucun graphique (%2)</translation>
    </message>
</context>
<context>
    <name>frmChangePassword</name>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>&amp;Old Password:</source>
        <translation>&amp;Ancien mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;New Password:</source>
        <translation>&amp;Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Confirm Password:</source>
        <translation>&amp;Confirmer le mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmNewPassword</name>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>&amp;New Password :</source>
        <translation>&amp;Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Confirm Password :</source>
        <translation>&amp;Confirmer le mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmQueries</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>On day/month/year :</source>
        <translation>Jour/mois/année&#xa0;:</translation>
    </message>
    <message>
        <source>On month/year :</source>
        <translation>Mois/année&#xa0;:</translation>
    </message>
    <message>
        <source>On year :</source>
        <translation>Année&#xa0;:</translation>
    </message>
    <message>
        <source>dd</source>
        <extracomment>What goes in the day box: day, two digits. The boxes stay in the order day, month, year.</extracomment>
        <translation>jj</translation>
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
        <translation>Jour choisi&#xa0;: jour</translation>
    </message>
    <message>
        <source>On day: month</source>
        <translation>Jour choisi&#xa0;: mois</translation>
    </message>
    <message>
        <source>On day: year</source>
        <translation>Jour choisi&#xa0;: année</translation>
    </message>
    <message>
        <source>On month: month</source>
        <translation>Mois choisi&#xa0;: mois</translation>
    </message>
    <message>
        <source>On month: year</source>
        <translation>Mois choisi&#xa0;: année</translation>
    </message>
    <message>
        <source>On year: year</source>
        <translation>Année choisie&#xa0;: année</translation>
    </message>
    <message>
        <source>Co&amp;nnections</source>
        <translation>&amp;Connexions</translation>
    </message>
    <message>
        <source>All connections</source>
        <translation>Toutes les connexions</translation>
    </message>
    <message>
        <source>This connection</source>
        <translation>Cette connexion</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Sco&amp;pe</source>
        <translation>&amp;Portée</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Par date</translation>
    </message>
    <message>
        <source>By connection</source>
        <translation>Par connexion</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Summary choice: one row with the total of the period.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Calculate cost</source>
        <translation>Calculer le coût</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>&amp;Résultat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Masquer</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Variable objet ou variable de bloc With non définie</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>All Connections</source>
        <extracomment>The last item of the monitored connection&apos;s list: monitor every connection.</extracomment>
        <translation>Toutes les connexions</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Monitored Connection :</source>
        <translation>&amp;Connexion surveillée&#xa0;:</translation>
    </message>
    <message>
        <source>Monitored Connection</source>
        <translation>Connexion surveillée</translation>
    </message>
    <message>
        <source>&amp;Start with windows</source>
        <translation>&amp;Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Require Password</source>
        <translation>&amp;Demander un mot de passe</translation>
    </message>
    <message>
        <source>&amp;Enter Cost :</source>
        <translation>&amp;Indiquer le coût&#xa0;:</translation>
    </message>
    <message>
        <source>Minute cost</source>
        <translation>Coût par minute</translation>
    </message>
    <message>
        <source>Minute &amp;cost :</source>
        <translation>Coût &amp;par minute&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>Effacer l’&amp;historique</translation>
    </message>
    <message>
        <source>E&amp;nable monitoring on start</source>
        <translation>&amp;Surveiller dès le démarrage</translation>
    </message>
    <message>
        <source>H&amp;ide on start</source>
        <translation>Mas&amp;quer au démarrage</translation>
    </message>
    <message>
        <source>Check status every</source>
        <translation>Vérifier l’état toutes les</translation>
    </message>
    <message>
        <source>C&amp;heck status every</source>
        <extracomment>Before the list of intervals (1 to 60) and &quot;seconds&quot;: the poll interval.</extracomment>
        <translation>&amp;Vérifier l’état toutes les</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>After the list of intervals: &quot;Check status every [5] seconds&quot;.</extracomment>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Note: Some settings won&apos;t be active untill u restart the program</source>
        <translation>Remarque&#xa0;: certains paramètres ne prendront effet qu’au redémarrage du programme</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>linetally::ResultGrid</name>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
</context>
<context>
    <name>linetally::ShutdownSignals</name>
    <message>
        <source>Cannot watch for shut-down signals</source>
        <translation>Impossible de surveiller les signaux d’arrêt</translation>
    </message>
</context>
<context>
    <name>linetally::SingleInstance</name>
    <message>
        <source>%1 %2, so Linetally cannot make sure that only one copy of it runs. It runs anyway; a second copy started meanwhile is not stopped. To set this right, remove %1 (as its owner, or with sudo) and start Linetally again.</source>
        <extracomment>%1 a file&apos;s or folder&apos;s path, %2 what is wrong with it (&quot;is not a regular file&quot;).</extracomment>
        <translation>%1 %2, Linetally ne peut donc pas s’assurer qu’une seule copie de lui-même s’exécute. Il s’exécute quand même&#xa0;; une deuxième copie lancée entre-temps n’est pas arrêtée. Pour corriger cela, supprimez %1 (en tant que propriétaire, ou avec sudo) et relancez Linetally.</translation>
    </message>
    <message>
        <source>cannot be made for the lock file</source>
        <extracomment>Follows a folder&apos;s path in &quot;%1 %2, so Linetally cannot make sure ...&quot;.</extracomment>
        <translation>ne peut pas être créé pour le fichier de verrou</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Follows a file&apos;s path in &quot;%1 %2, so Linetally cannot make sure ...&quot;.</extracomment>
        <translation>n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be listened on (%1)</source>
        <extracomment>Follows a socket&apos;s path; %1 the system&apos;s reason.</extracomment>
        <translation>ne peut pas être écouté (%1)</translation>
    </message>
    <message>
        <source>belongs to another user (uid %1)</source>
        <extracomment>Follows a file&apos;s path; %1 the number of the user it belongs to.</extracomment>
        <translation>appartient à un autre utilisateur (uid %1)</translation>
    </message>
    <message>
        <source>cannot be used (%1)</source>
        <extracomment>Follows a file&apos;s path; %1 why (&quot;held by another copy&quot;).</extracomment>
        <translation>ne peut pas être utilisé (%1)</translation>
    </message>
    <message>
        <source>does not answer for the copy that holds %1</source>
        <extracomment>Follows a socket&apos;s path; %1 the lock file&apos;s path.</extracomment>
        <translation>ne répond pas pour la copie qui détient %1</translation>
    </message>
    <message>
        <source>no permission to make it</source>
        <extracomment>Why the lock file cannot be used: goes into &quot;cannot be used (%1)&quot;.</extracomment>
        <translation>pas le droit de le créer</translation>
    </message>
    <message>
        <source>it is not a lock file this program can read or make</source>
        <translation>ce n’est pas un fichier de verrou que ce programme sait lire ou créer</translation>
    </message>
    <message>
        <source>held by another copy</source>
        <translation>détenu par une autre copie</translation>
    </message>
</context>
<context>
    <name>linetally::TrayMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>linetally::frmMain</name>
    <message>
        <source>&amp;Connections:</source>
        <translation>&amp;Connexions&#xa0;:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Monitor Status :</source>
        <translation>Surveillance&#xa0;:</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>État&#xa0;: </translation>
    </message>
    <message>
        <source>Current Duration: </source>
        <translation>Durée actuelle&#xa0;: </translation>
    </message>
    <message>
        <source>Total Duration:</source>
        <translation>Durée totale&#xa0;:</translation>
    </message>
</context>
<context>
    <name>linetally::plan::PlanMonitor</name>
    <message>
        <source>Path/File access error: the plan&apos;s notices sent in this cycle cannot be kept (%1). They are not sent again while Linetally runs, but may be once it is started again.</source>
        <extracomment>%1 why the file cannot be written.</extracomment>
        <translation>Erreur d’accès au chemin ou au fichier&#xa0;: les notifications du forfait envoyées pendant cette période ne peuvent pas être conservées (%1). Elles ne sont pas renvoyées tant que Linetally fonctionne, mais pourront l’être après son redémarrage.</translation>
    </message>
</context>
<context>
    <name>linetally::plan::frmPlan</name>
    <message>
        <source>Plan</source>
        <translation>Forfait</translation>
    </message>
    <message>
        <source>Limit in &amp;minutes:</source>
        <translation>Limite en &amp;minutes&#xa0;:</translation>
    </message>
    <message>
        <source>Limit in mega&amp;bytes:</source>
        <translation>Limite en méga&amp;octets&#xa0;:</translation>
    </message>
    <message>
        <source>A limit of 0 is no limit.</source>
        <translation>Une limite de 0 signifie aucune limite.</translation>
    </message>
    <message>
        <source>C&amp;onnections:</source>
        <translation>&amp;Connexions&#xa0;:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>All connections</source>
        <extracomment>The first item of the plan&apos;s connections: the plan counts every connection.</extracomment>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>&amp;Warn at percent:</source>
        <translation>&amp;Avertir à (%)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Hang up at the limit</source>
        <translation>&amp;Raccrocher à la limite</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Monthly, from &amp;day</source>
        <translation>Mensuel, dès le &amp;jour</translation>
    </message>
    <message>
        <source>Monthly, from day</source>
        <translation>Mensuel, dès le jour</translation>
    </message>
    <message>
        <source>A &amp;pack of</source>
        <translation>Un &amp;pass de</translation>
    </message>
    <message>
        <source>Days of the pack</source>
        <translation>Jours du pass</translation>
    </message>
    <message>
        <source>days &amp;from</source>
        <translation>jours &amp;dès le</translation>
    </message>
    <message>
        <source>First day of the pack</source>
        <translation>Premier jour du pass</translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <translation>jj/mm/aaaa</translation>
    </message>
</context>
<context>
    <name>linetally::plan::frmUsage</name>
    <message>
        <source>Usage</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Cycle:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <source>Days left:</source>
        <translation>Jours restants&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutes&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes of the limit</source>
        <translation>Part consommée de la limite de minutes</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Données&#xa0;:</translation>
    </message>
    <message>
        <source>Data of the limit</source>
        <translation>Part consommée de la limite de données</translation>
    </message>
    <message>
        <source>Minutes per day</source>
        <translation>Minutes par jour</translation>
    </message>
    <message>
        <source>Day of the cycle</source>
        <translation>Jour de la période</translation>
    </message>
    <message>
        <source>Last 12 cycles</source>
        <translation>12 dernières périodes</translation>
    </message>
    <message>
        <source>Cycle starting (month/year)</source>
        <translation>Début de la période (mois/année)</translation>
    </message>
    <message>
        <source>&amp;Save chart...</source>
        <translation>&amp;Enregistrer le graphique...</translation>
    </message>
    <message>
        <source>&amp;Plan...</source>
        <translation>F&amp;orfait...</translation>
    </message>
    <message>
        <source>Charts:</source>
        <translation>Graphiques&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutes</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Données</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>No traffic</source>
        <extracomment>The data bar&apos;s text while no traffic is recorded.</extracomment>
        <translation>Aucun trafic</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Aucune limite</translation>
    </message>
    <message>
        <source>Past the limit of the plan</source>
        <translation>Limite du forfait dépassée</translation>
    </message>
    <message>
        <source>Data per day</source>
        <translation>Données par jour</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>In a chart&apos;s legend: the bars of the data used.</extracomment>
        <translation>Données</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>The title of a chart&apos;s value axis: the values are minutes.</extracomment>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>In the chart&apos;s legend: today&apos;s bar.</extracomment>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>%1, today: %2</source>
        <extracomment>A bar&apos;s tip: %1 the day (&quot;Mon 5 Jan&quot;), %2 its use (&quot;270 min, 1.9 GB&quot;).</extracomment>
        <translation>%1, aujourd’hui&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Daily share of the limit</source>
        <extracomment>In the chart&apos;s legend: the line of the limit divided by the cycle&apos;s days.</extracomment>
        <translation>Part journalière de la limite</translation>
    </message>
    <message>
        <source>Daily share %1</source>
        <extracomment>On the chart, by the line of the daily share: %1 its amount (&quot;129 min&quot;).</extracomment>
        <translation>Part journalière %1</translation>
    </message>
    <message>
        <source>At this rate</source>
        <extracomment>In the chart&apos;s legend: the use to come at the rate so far.</extracomment>
        <translation>À ce rythme</translation>
    </message>
    <message>
        <source>At this rate: %1 a day</source>
        <translation>À ce rythme&#xa0;: %1 par jour</translation>
    </message>
    <message>
        <source>No traffic in this cycle yet</source>
        <translation>Pas encore de trafic dans cette période</translation>
    </message>
    <message>
        <source>No minutes in this cycle yet</source>
        <translation>Pas encore de minutes dans cette période</translation>
    </message>
    <message>
        <source>This cycle</source>
        <extracomment>In the chart&apos;s legend: the current cycle&apos;s bar.</extracomment>
        <translation>Cette période</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A cycle&apos;s days: %1 its first, %2 its last.</extracomment>
        <translation>Du %1 au %2</translation>
    </message>
    <message>
        <source>%1, this cycle: %2</source>
        <extracomment>A bar&apos;s tip: %1 the cycle (&quot;01/01/2027 to 31/01/2027&quot;), %2 its use (&quot;270 min, 1.9 GB&quot;).</extracomment>
        <translation>%1, cette période&#xa0;: %2</translation>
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
        <translation>À ce rythme&#xa0;: %1 d’ici le %2</translation>
    </message>
    <message>
        <source>Nothing recorded in these cycles</source>
        <translation>Rien n’est enregistré pour ces périodes</translation>
    </message>
    <message>
        <source>A chart is saved as a PNG file (.png) or an SVG file (.svg).</source>
        <translation>Un graphique s’enregistre en fichier PNG (.png) ou SVG (.svg).</translation>
    </message>
    <message>
        <source>GB</source>
        <extracomment>The title of a chart&apos;s value axis: the values are gigabytes.</extracomment>
        <translation>Go</translation>
    </message>
    <message>
        <source>MB</source>
        <extracomment>The title of a chart&apos;s value axis: the values are megabytes.</extracomment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>An amount of minutes, short: &quot;1.6 min&quot;, &quot;270 min&quot;.</extracomment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1&#xa0;minutes</translation>
    </message>
    <message>
        <source>no record</source>
        <extracomment>A chart&apos;s tip for a day or cycle with no recorded period.</extracomment>
        <translation>aucun enregistrement</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A chart&apos;s tip: %1 the minutes (&quot;270 min&quot;), %2 the data (&quot;1.9 GB&quot; or &quot;no traffic recorded&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no traffic recorded</source>
        <translation>aucun trafic enregistré</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A progress bar&apos;s text: %1 the percentage of the limit used.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>At or past the warning of the plan</source>
        <translation>Seuil d’avertissement du forfait atteint ou dépassé</translation>
    </message>
    <message>
        <source>The plan cannot be used</source>
        <translation>Le forfait est inutilisable</translation>
    </message>
    <message>
        <source>No limit applies</source>
        <translation>Aucune limite ne s’applique</translation>
    </message>
</context>
</TS>
