<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppError</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Ungültiger Index für Eigenschaftenfeld</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the main window hidden in the notification area.</source>
        <translation>Startet mit ausgeblendetem Hauptfenster im Benachrichtigungsbereich.</translation>
    </message>
    <message>
        <source>Print the history on standard output, without a window (linetally report --help).</source>
        <translation>Gibt den Verlauf auf der Standardausgabe aus, ohne Fenster (linetally report --help).</translation>
    </message>
    <message>
        <source>| report [options]</source>
        <extracomment>The rest of the usage line after [startup]: &quot;report&quot; is the command&apos;s name.</extracomment>
        <translation>| report [Optionen]</translation>
    </message>
    <message>
        <source>Logs the time this computer spends online over dial-up links.

Usage database: %1 when that file exists,
otherwise %2
(copied at the first start from %3).</source>
        <translation>Zeichnet auf, wie lange dieser Rechner über Einwahlverbindungen online ist.

Nutzungsdatenbank: %1, wenn diese Datei existiert,
sonst %2
(beim ersten Start kopiert aus %3).</translation>
    </message>
    <message>
        <source>Print where the plan stands, for status bars and monitoring, without a window (linetally status --help).</source>
        <translation>Gibt den Stand des Tarifs für Statusleisten und Überwachung aus, ohne Fenster (linetally status --help).</translation>
    </message>
    <message>
        <source>| status [options]</source>
        <extracomment>The rest of the usage line after [startup] | report [options]: &quot;status&quot; is the command&apos;s name.</extracomment>
        <translation>| status [Optionen]</translation>
    </message>
</context>
<context>
    <name>ConnectionList</name>
    <message>
        <source>No dial up connections detected !!</source>
        <extracomment>The one item of the connection lists when the phonebook cannot be listed.</extracomment>
        <translation>Keine Einwahlverbindungen gefunden!!</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Could not open the file: %1.</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1.</translation>
    </message>
</context>
<context>
    <name>DatabaseErrors</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Unzulässige Verwendung von Null</translation>
    </message>
    <message>
        <source>The database engine reported an error.</source>
        <translation>Das Datenbankmodul hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
    <message>
        <source>Not enough space on disk.</source>
        <translation>Nicht genügend Speicherplatz auf dem Datenträger.</translation>
    </message>
    <message>
        <source>Disk or network error.</source>
        <translation>Datenträger- oder Netzwerkfehler.</translation>
    </message>
    <message>
        <source>Cannot execute a select query.</source>
        <translation>Eine Auswahlabfrage kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Invalid operation.</source>
        <translation>Unzulässige Operation.</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Fehler bei der Datentypumwandlung.</translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation>Die gewünschten Änderungen an der Tabelle waren nicht erfolgreich, da sie doppelte Werte im Index, im Primärschlüssel oder in der Beziehung erzeugen würden.</translation>
    </message>
    <message>
        <source>Could not find file.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Could not open the file; it is read-only or you do not have permission to use it.</source>
        <translation>Die Datei kann nicht geöffnet werden; sie ist schreibgeschützt, oder Sie haben keine Berechtigung, sie zu verwenden.</translation>
    </message>
    <message>
        <source>Another program&apos;s write to the file was left unfinished; it must be completed first: start Linetally once, or run sqlite3 on the file.</source>
        <translation>Ein anderes Programm hat einen Schreibvorgang in die Datei nicht abgeschlossen; er muss zuerst zu Ende geführt werden: Starten Sie Linetally einmal, oder führen Sie sqlite3 mit der Datei aus.</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1.</source>
        <translation>Zu wenige Parameter. 1 erwartet.</translation>
    </message>
    <message>
        <source>Syntax error in query expression.</source>
        <translation>Syntaxfehler im Abfrageausdruck.</translation>
    </message>
    <message>
        <source>The database engine cannot find the input table or query.</source>
        <translation>Das Datenbankmodul findet die Eingabetabelle oder -abfrage nicht.</translation>
    </message>
    <message>
        <source>The specified field could refer to more than one table listed in the FROM clause of the statement.</source>
        <translation>Das angegebene Feld könnte sich auf mehr als eine der Tabellen in der FROM-Klausel der Anweisung beziehen.</translation>
    </message>
    <message>
        <source>Undefined function in expression.</source>
        <translation>Undefinierte Funktion im Ausdruck.</translation>
    </message>
    <message>
        <source>The INSERT INTO statement contains an unknown field name.</source>
        <translation>Die INSERT INTO-Anweisung enthält einen unbekannten Feldnamen.</translation>
    </message>
    <message>
        <source>Invalid SQL statement; expected &apos;DELETE&apos;, &apos;INSERT&apos;, &apos;PROCEDURE&apos;, &apos;SELECT&apos;, or &apos;UPDATE&apos;.</source>
        <translation>Ungültige SQL-Anweisung; &apos;DELETE&apos;, &apos;INSERT&apos;, &apos;PROCEDURE&apos;, &apos;SELECT&apos; oder &apos;UPDATE&apos; erwartet.</translation>
    </message>
    <message>
        <source>Syntax error in FROM clause.</source>
        <translation>Syntaxfehler in der FROM-Klausel.</translation>
    </message>
    <message>
        <source>Syntax error in INSERT INTO statement.</source>
        <translation>Syntaxfehler in der INSERT INTO-Anweisung.</translation>
    </message>
    <message>
        <source>The statement includes a reserved word or an argument name that is misspelled or missing, or the punctuation is incorrect.</source>
        <translation>Die Anweisung enthält ein reserviertes Wort oder einen Argumentnamen, das bzw. der falsch geschrieben ist oder fehlt, oder die Zeichensetzung ist falsch.</translation>
    </message>
    <message>
        <source>Characters found after end of SQL statement.</source>
        <translation>Zeichen nach dem Ende der SQL-Anweisung gefunden.</translation>
    </message>
    <message>
        <source>Could not update; currently locked.</source>
        <translation>Aktualisierung nicht möglich; zurzeit gesperrt.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation>Die Operation wird für diesen Objekttyp nicht unterstützt.</translation>
    </message>
    <message>
        <source>Could not update; currently locked by another user.</source>
        <translation>Aktualisierung nicht möglich; zurzeit von einem anderen Benutzer gesperrt.</translation>
    </message>
    <message>
        <source>Item not found in this collection.</source>
        <translation>Element in dieser Auflistung nicht gefunden.</translation>
    </message>
    <message>
        <source>Unrecognized database format.</source>
        <translation>Nicht erkanntes Datenbankformat.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Objekt ungültig oder nicht mehr festgelegt.</translation>
    </message>
</context>
<context>
    <name>DialectLexer</name>
    <message>
        <source>%1 at position %2.</source>
        <translation>%1 an Position %2.</translation>
    </message>
    <message>
        <source>the end of the statement</source>
        <translation>das Ende der Anweisung</translation>
    </message>
    <message>
        <source>the string &apos;%1&apos;</source>
        <translation>die Zeichenkette &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unexpected character U+0000</source>
        <translation>Unerwartetes Zeichen U+0000</translation>
    </message>
    <message>
        <source>Malformed number &apos;%1&apos;</source>
        <translation>Fehlerhafte Zahl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Missing &apos;]&apos; for the name opened</source>
        <translation>Fehlendes &apos;]&apos; für den geöffneten Namen</translation>
    </message>
    <message>
        <source>Invalid bracketed name &apos;[%1]&apos;</source>
        <translation>Ungültiger Name in eckigen Klammern &apos;[%1]&apos;</translation>
    </message>
    <message>
        <source>Missing closing quote for the string opened</source>
        <translation>Fehlendes schließendes Anführungszeichen für die geöffnete Zeichenkette</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos;</source>
        <translation>Unerwartetes Zeichen &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DialectParser</name>
    <message>
        <source>The expression at position %1 is nested too deeply.</source>
        <translation>Der Ausdruck an Position %1 ist zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>Found %1 at position %2 where %3 was expected.</source>
        <translation>An Position %2 steht %1, erwartet wurde %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2 is not supported by this engine.</source>
        <translation>&apos;%1&apos; an Position %2 wird von diesem Datenbankmodul nicht unterstützt.</translation>
    </message>
    <message>
        <source>Found %1 at position %2.</source>
        <translation>Unerwartet an Position %2: %1.</translation>
    </message>
    <message>
        <source>a parameter name</source>
        <translation>ein Parametername</translation>
    </message>
    <message>
        <source>Parameter %1 at position %2 is declared twice.</source>
        <translation>Der Parameter %1 an Position %2 ist doppelt deklariert.</translation>
    </message>
    <message>
        <source>the parameter type NUMBER, DATETIME or TEXT</source>
        <translation>der Parametertyp NUMBER, DATETIME oder TEXT</translation>
    </message>
    <message>
        <source>an output name after AS</source>
        <translation>ein Ausgabename nach AS</translation>
    </message>
    <message>
        <source>a table name</source>
        <translation>ein Tabellenname</translation>
    </message>
    <message>
        <source>&apos;,&apos;, WHERE, GROUP BY or the end of the statement</source>
        <translation>&apos;,&apos;, WHERE, GROUP BY oder das Ende der Anweisung</translation>
    </message>
    <message>
        <source>a field name</source>
        <translation>ein Feldname</translation>
    </message>
    <message>
        <source>%1 fields but %2 values in the VALUES list at position %3.</source>
        <translation>%1 Felder, aber %2 Werte in der VALUES-Liste an Position %3.</translation>
    </message>
    <message>
        <source>a field name after &apos;.&apos;</source>
        <translation>ein Feldname nach &apos;.&apos;</translation>
    </message>
    <message>
        <source>an expression</source>
        <translation>ein Ausdruck</translation>
    </message>
</context>
<context>
    <name>DialectTranslator</name>
    <message>
        <source>&apos;%1&apos; at position %2.</source>
        <translation>&apos;%1&apos; an Position %2.</translation>
    </message>
    <message>
        <source>The statement at position %1 is too complex.</source>
        <translation>Die Anweisung an Position %1 ist zu komplex.</translation>
    </message>
    <message>
        <source>Wrong number of arguments for &apos;%1&apos; at position %2.</source>
        <translation>Falsche Anzahl von Argumenten für &apos;%1&apos; an Position %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2 is neither a declared parameter nor a field of the tables of the statement.</source>
        <translation>&apos;%1&apos; an Position %2 ist weder ein deklarierter Parameter noch ein Feld der Tabellen der Anweisung.</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>%1 Hours,%2 Minutes.</source>
        <extracomment>%1 whole hours, %2 minutes left over (0 to 59); always the plural words, no blank after the comma.</extracomment>
        <translation>%1 Stunden, %2 Minuten.</translation>
    </message>
</context>
<context>
    <name>EditedSettingsFile</name>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
</context>
<context>
    <name>LeftOverPeriods</name>
    <message>
        <source> The online period is kept in %1 and is recorded at the next start, or as soon as another period is recorded.</source>
        <extracomment>Follows the description of an error; keep the blank at the start. %1 is a file&apos;s path.</extracomment>
        <translation> Die Online-Sitzung bleibt in %1 erhalten und wird beim nächsten Start aufgezeichnet oder sobald eine andere Online-Sitzung aufgezeichnet wird.</translation>
    </message>
    <message>
        <source>The online period left by an earlier run cannot be read (%1). The file is kept as %2.</source>
        <translation>Die Online-Sitzung, die ein früherer Lauf hinterlassen hat, kann nicht gelesen werden (%1). Die Datei wird als %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>MainWindowTexts</name>
    <message>
        <source>C&amp;onnect</source>
        <extracomment>Button and tray item: dial the chosen connection. Must differ from &quot;Disc&amp;onnect&quot;.</extracomment>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>Disc&amp;onnect</source>
        <extracomment>Button and tray item: hang up the current connection. Must differ from &quot;C&amp;onnect&quot;.</extracomment>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Button and tray item: start monitoring. Must differ from &quot;&amp;Stop&quot;.</extracomment>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Button and tray item: stop monitoring. Must differ from &quot;&amp;Start&quot;.</extracomment>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>H&amp;ide</source>
        <extracomment>Button and tray item: hide the main window in the notification area.</extracomment>
        <translation>A&amp;usblenden</translation>
    </message>
    <message>
        <source>Sh&amp;ow</source>
        <extracomment>Tray item: show the hidden main window.</extracomment>
        <translation>An&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <extracomment>Button and tray item: opens the history window.</extracomment>
        <translation>Ver&amp;lauf</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <extracomment>Button and tray item: opens the settings window.</extracomment>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Active</source>
        <extracomment>Monitor status: monitoring is on.</extracomment>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <extracomment>Monitor status: monitoring is off.</extracomment>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Online</source>
        <extracomment>Line status: an online period is current.</extracomment>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <extracomment>Line status: no online period is current.</extracomment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Can&apos;t hangup connection!!</source>
        <translation>Die Verbindung kann nicht getrennt werden!!</translation>
    </message>
    <message>
        <source>Linetally cannot hide: there is no notification area to show it again from.</source>
        <translation>Linetally kann nicht ausgeblendet werden: Es gibt keinen Benachrichtigungsbereich, aus dem es wieder angezeigt werden könnte.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error number: %1</source>
        <extracomment>The first line of the error box: %1 the error&apos;s number.</extracomment>
        <translation>Fehlernummer: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <extracomment>The second line of the error box: %1 the error&apos;s description.</extracomment>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PasswordHash</name>
    <message>
        <source>The password functions are not available</source>
        <translation>Die Passwortfunktionen sind nicht verfügbar</translation>
    </message>
    <message>
        <source>The stored password cannot be checked: %1. The settings file has been changed outside the program, so the password is taken as wrong. To set a new one, remove the lines RequirePassword and Password from the settings file Linetally.conf.</source>
        <translation>Das gespeicherte Passwort kann nicht geprüft werden: %1. Die Einstellungsdatei wurde außerhalb des Programms geändert, daher gilt das Passwort als falsch. Um ein neues festzulegen, entfernen Sie die Zeilen RequirePassword und Password aus der Einstellungsdatei Linetally.conf.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>it is not a password hash this program writes</source>
        <translation>es ist kein Passwort-Hash, wie ihn dieses Programm schreibt</translation>
    </message>
    <message>
        <source>its hash asks for m=%1 KiB of memory, t=%2 passes and p=%3 lanes, more than this program ever writes (at most m=%4, t=%5, p=%6)</source>
        <translation>sein Hash verlangt m=%1 KiB Speicher, t=%2 Durchläufe und p=%3 Spuren, mehr als dieses Programm je schreibt (höchstens m=%4, t=%5, p=%6)</translation>
    </message>
</context>
<context>
    <name>PasswordTexts</name>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Invalid Password, try again!</source>
        <translation>Falsches Passwort, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Invalid Old Password, try again!</source>
        <translation>Falsches altes Passwort, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Please Check that the two passwords are the same.</source>
        <translation>Bitte prüfen Sie, ob die beiden Passwörter übereinstimmen.</translation>
    </message>
</context>
<context>
    <name>PeriodCheckpoint</name>
    <message>
        <source>Path/File access error: cannot move %1: %2</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1 kann nicht verschoben werden: %2</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>die Zahl %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>der Text „%1“</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 ist kein Text</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>%1 holds control characters</source>
        <translation>%1 enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>%1 is not a time of day</source>
        <translation>%1 ist keine Uhrzeit</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 ist kein Datum</translation>
    </message>
    <message>
        <source>%1 is not a whole number of minutes</source>
        <translation>%1 ist keine ganze Zahl von Minuten</translation>
    </message>
    <message>
        <source>%1 is neither true nor false</source>
        <translation>%1 ist weder true noch false</translation>
    </message>
    <message>
        <source>%1 is not a date and time</source>
        <translation>%1 ist kein Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>%1 minutes counted, but no time of the last one</source>
        <translation>%1 Minuten gezählt, aber kein Zeitpunkt der letzten</translation>
    </message>
    <message>
        <source>a last counted minute, but no minutes</source>
        <translation>eine zuletzt gezählte Minute, aber keine Minuten</translation>
    </message>
    <message>
        <source>its days (%1 to %2) lie after today, %3</source>
        <translation>ihre Tage (%1 bis %2) liegen nach heute, dem %3</translation>
    </message>
    <message>
        <source>it began on %1, more than %2 days before today, %3</source>
        <translation>sie begann am %1, mehr als %2 Tage vor heute, dem %3</translation>
    </message>
    <message>
        <source>its last counted minute (%1) lies before its start (%2)</source>
        <translation>ihre zuletzt gezählte Minute (%1) liegt vor ihrem Beginn (%2)</translation>
    </message>
    <message>
        <source>%1 minutes do not fit between its start (%2) and its last counted minute (%3)</source>
        <translation>%1 Minuten passen nicht zwischen ihren Beginn (%2) und ihre zuletzt gezählte Minute (%3)</translation>
    </message>
    <message>
        <source>Path/File access error: cannot create %1: %2</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1</translation>
    </message>
    <message>
        <source>Path/File access error: cannot remove %1: %2</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>not a checkpoint (%1 at byte %2)</source>
        <translation>kein Zwischenstand (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>not a checkpoint (a JSON array, not an object)</source>
        <translation>kein Zwischenstand (ein JSON-Array, kein Objekt)</translation>
    </message>
    <message>
        <source>not a checkpoint (its format is %1)</source>
        <translation>kein Zwischenstand (sein Format ist %1)</translation>
    </message>
    <message>
        <source>its version is %1, not a number</source>
        <translation>seine Version ist %1, keine Zahl</translation>
    </message>
    <message>
        <source>version %1 is not known</source>
        <translation>Version %1 ist unbekannt</translation>
    </message>
    <message>
        <source>incomplete: no &quot;%1&quot;</source>
        <translation>unvollständig: „%1“ fehlt</translation>
    </message>
    <message>
        <source>not a period this program counted: %1</source>
        <translation>keine Online-Sitzung, die dieses Programm gezählt hat: %1</translation>
    </message>
</context>
<context>
    <name>PeriodStep</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Unzulässiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Unknown Date!!</source>
        <translation>Unbekanntes Datum!!</translation>
    </message>
</context>
<context>
    <name>PlanFeature</name>
    <message>
        <source>&amp;Usage...</source>
        <extracomment>The tray menu&apos;s item that opens the usage window.</extracomment>
        <translation>Verb&amp;rauch...</translation>
    </message>
</context>
<context>
    <name>PlanInput</name>
    <message>
        <source>The cycle starts on a day from 1 to 28.</source>
        <translation>Der Zeitraum beginnt an einem Tag von 1 bis 28.</translation>
    </message>
    <message>
        <source>The limit in minutes is a whole number from 0 (no limit) to %1.</source>
        <translation>Das Limit in Minuten ist eine ganze Zahl von 0 (kein Limit) bis %1.</translation>
    </message>
    <message>
        <source>The limit in megabytes is a whole number from 0 (no limit) to %1.</source>
        <translation>Das Limit in Megabyte ist eine ganze Zahl von 0 (kein Limit) bis %1.</translation>
    </message>
    <message>
        <source>Choose all connections or one connection.</source>
        <translation>Wählen Sie alle Verbindungen oder eine Verbindung.</translation>
    </message>
    <message>
        <source>The warning comes at a percentage from 1 to 99.</source>
        <translation>Die Warnung erfolgt bei einem Prozentsatz von 1 bis 99.</translation>
    </message>
    <message>
        <source>A pack has from 1 to %1 days.</source>
        <translation>Ein Paket hat 1 bis %1 Tage.</translation>
    </message>
    <message>
        <source>The pack starts on a day written dd/mm/yyyy.</source>
        <translation>Das Paket beginnt an einem Tag im Format TT/MM/JJJJ.</translation>
    </message>
</context>
<context>
    <name>PlanSettings</name>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>the settings file cannot be read: %1</source>
        <translation>die Einstellungsdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the settings file %1 is not in the form of a settings file</source>
        <translation>die Einstellungsdatei %1 ist nicht im Format einer Einstellungsdatei</translation>
    </message>
    <message>
        <source>Kind %1 is neither monthly nor pack</source>
        <translation>Kind %1 ist weder monthly noch pack</translation>
    </message>
    <message>
        <source>is no number of days from 1 to %1</source>
        <translation>ist keine Anzahl Tage von 1 bis %1</translation>
    </message>
    <message>
        <source>a pack needs its number of days, PackDays</source>
        <translation>ein Paket braucht seine Anzahl Tage, PackDays</translation>
    </message>
    <message>
        <source>a pack needs its first day, PackStart</source>
        <translation>ein Paket braucht seinen ersten Tag, PackStart</translation>
    </message>
    <message>
        <source>PackStart %1 is no first day of a pack (YYYY-MM-DD, its days in the years 100 to 9999)</source>
        <translation>PackStart %1 ist kein erster Tag eines Pakets (JJJJ-MM-TT, seine Tage in den Jahren 100 bis 9999)</translation>
    </message>
    <message>
        <source>is no day from 1 to 28</source>
        <translation>ist kein Tag von 1 bis 28</translation>
    </message>
    <message>
        <source>is no whole number from 0 to %1</source>
        <translation>ist keine ganze Zahl von 0 bis %1</translation>
    </message>
    <message>
        <source>is neither 0 nor 1</source>
        <translation>ist weder 0 noch 1</translation>
    </message>
    <message>
        <source>Scope %1 is no connection&apos;s name</source>
        <translation>Scope %1 ist kein Verbindungsname</translation>
    </message>
    <message>
        <source>AllConnections=0 names no connection in Scope</source>
        <translation>AllConnections=0, aber Scope nennt keine Verbindung</translation>
    </message>
    <message>
        <source>is no percentage from 1 to 99</source>
        <translation>ist kein Prozentsatz von 1 bis 99</translation>
    </message>
    <message>
        <source>The plan in the settings cannot be used (%1): no plan applies.</source>
        <translation>Der Tarif in den Einstellungen kann nicht verwendet werden (%1): Es gilt kein Tarif.</translation>
    </message>
</context>
<context>
    <name>PlanStanding</name>
    <message>
        <source>%1 minutes (no limit)</source>
        <translation>%1 Minuten (kein Limit)</translation>
    </message>
    <message>
        <source>%1 of %2 minutes (%3 %)</source>
        <extracomment>%1 the minutes used, %2 the limit, %3 the percentage of the limit used.</extracomment>
        <translation>%1 von %2 Minuten (%3 %)</translation>
    </message>
    <message>
        <source>No traffic recorded (limit %1)</source>
        <translation>Kein Datenverkehr aufgezeichnet (Limit %1)</translation>
    </message>
    <message>
        <source>No traffic recorded</source>
        <translation>Kein Datenverkehr aufgezeichnet</translation>
    </message>
    <message>
        <source>%1 (no limit)</source>
        <extracomment>%1 the data used (&quot;850 MB&quot;).</extracomment>
        <translation>%1 (kein Limit)</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 %)</source>
        <extracomment>%1 the data used (&quot;850 MB&quot;), %2 the limit (&quot;1.0 GB&quot;), %3 the percentage of the limit used.</extracomment>
        <translation>%1 von %2 (%3 %)</translation>
    </message>
    <message>
        <source>%1 day left, until %2</source>
        <extracomment>%1 is 1; %2 the cycle&apos;s last day.</extracomment>
        <translation>%1 Tag übrig, bis zum %2</translation>
    </message>
    <message>
        <source>%1 days left, until %2</source>
        <extracomment>%1 the days left of the cycle (not 1); %2 the cycle&apos;s last day.</extracomment>
        <translation>%1 Tage übrig, bis zum %2</translation>
    </message>
    <message>
        <source>At this rate: %1 of %2 minutes</source>
        <extracomment>The projection: %1 the minutes the cycle will have used at this rate, %2 the limit.</extracomment>
        <translation>Bei diesem Verbrauch: %1 von %2 Minuten</translation>
    </message>
    <message>
        <source>At this rate: %1 minutes</source>
        <translation>Bei diesem Verbrauch: %1 Minuten</translation>
    </message>
    <message>
        <source>; %1 of %2</source>
        <extracomment>After the projected minutes: %1 the data projected, %2 the limit.</extracomment>
        <translation>; %1 von %2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>%1 the projection of the minutes (and the data), %2 the cycle&apos;s last day.</extracomment>
        <translation>%1 bis zum %2</translation>
    </message>
    <message>
        <source>The minutes and the data are used up</source>
        <translation>Die Minuten und das Datenvolumen sind aufgebraucht</translation>
    </message>
    <message>
        <source>The minutes are used up</source>
        <translation>Die Minuten sind aufgebraucht</translation>
    </message>
    <message>
        <source>The data is used up</source>
        <translation>Das Datenvolumen ist aufgebraucht</translation>
    </message>
    <message>
        <source>At this rate the minutes run out on %1, the data on %2</source>
        <translation>Bei diesem Verbrauch sind die Minuten am %1 aufgebraucht, das Datenvolumen am %2</translation>
    </message>
    <message>
        <source>at this rate the minutes run out on %1, the data on %2</source>
        <extracomment>Follows &quot;The minutes are used up; &quot; or the like.</extracomment>
        <translation>bei diesem Verbrauch sind die Minuten am %1 aufgebraucht, das Datenvolumen am %2</translation>
    </message>
    <message>
        <source>At this rate the minutes run out on %1</source>
        <translation>Bei diesem Verbrauch sind die Minuten am %1 aufgebraucht</translation>
    </message>
    <message>
        <source>at this rate the minutes run out on %1</source>
        <extracomment>Follows &quot;The data is used up; &quot;.</extracomment>
        <translation>bei diesem Verbrauch sind die Minuten am %1 aufgebraucht</translation>
    </message>
    <message>
        <source>At this rate the data runs out on %1</source>
        <translation>Bei diesem Verbrauch ist das Datenvolumen am %1 aufgebraucht</translation>
    </message>
    <message>
        <source>at this rate the data runs out on %1</source>
        <extracomment>Follows &quot;The minutes are used up; &quot;.</extracomment>
        <translation>bei diesem Verbrauch ist das Datenvolumen am %1 aufgebraucht</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1 bis %2, %3</translation>
    </message>
    <message>
        <source>all connections</source>
        <translation>alle Verbindungen</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <extracomment>A pack still to come: %1 its days, %2 its first day, %3 its last day.</extracomment>
        <translation>%1 Tage vom %2 bis zum %3</translation>
    </message>
    <message>
        <source>None: the pack ended on %1</source>
        <extracomment>%1 the pack&apos;s last day.</extracomment>
        <translation>Keine: Das Paket endete am %1</translation>
    </message>
    <message>
        <source>The pack starts on %1.</source>
        <translation>Das Paket beginnt am %1.</translation>
    </message>
    <message>
        <source>The pack ended on %1: no limit applies until a new one is entered.</source>
        <translation>Das Paket endete am %1: Bis ein neues eingegeben wird, gilt kein Limit.</translation>
    </message>
    <message>
        <source>Pack:</source>
        <translation>Paket:</translation>
    </message>
    <message>
        <source>Cycle:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>You can use %1 minutes and %2 a day until %3</source>
        <translation>Bis zum %3 können Sie %1 Minuten und %2 pro Tag verbrauchen</translation>
    </message>
    <message>
        <source>You can use %1 minutes a day until %2</source>
        <translation>Bis zum %2 können Sie %1 Minuten pro Tag verbrauchen</translation>
    </message>
    <message>
        <source>You can use %1 a day until %2</source>
        <translation>Bis zum %2 können Sie %1 pro Tag verbrauchen</translation>
    </message>
    <message>
        <source>Plan: the pack starts on %1</source>
        <translation>Tarif: Das Paket beginnt am %1</translation>
    </message>
    <message>
        <source>Plan: the pack ended on %1</source>
        <translation>Tarif: Das Paket endete am %1</translation>
    </message>
    <message>
        <source>%1 % of minutes</source>
        <translation>%1 % der Minuten</translation>
    </message>
    <message>
        <source>%1 % of data</source>
        <translation>%1 % des Datenvolumens</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>1 Tag übrig</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>%1 Tage übrig</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Tarif: %1</translation>
    </message>
</context>
<context>
    <name>PlanWarnings</name>
    <message>
        <source>%1 in the cycle.</source>
        <extracomment>The second line of a plan notice: %1 the days left (&quot;12 days left, until 14/01/2027&quot;).</extracomment>
        <translation>Abrechnungszeitraum: %1.</translation>
    </message>
    <message>
        <source>The line is being hung up, as the plan asks.</source>
        <translation>Die Verbindung wird getrennt, wie es der Tarif vorsieht.</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Linetally: plan limit reached</source>
        <translation>Linetally: Limit des Tarifs erreicht</translation>
    </message>
    <message>
        <source>Linetally: %1 % of the plan used</source>
        <extracomment>A notice&apos;s title: %1 the percentage of the plan&apos;s limit used.</extracomment>
        <translation>Linetally: %1 % des Tarifs verbraucht</translation>
    </message>
    <message>
        <source>Minutes used: %1 of %2.</source>
        <extracomment>A notice&apos;s first line: %1 the minutes used, %2 the limit in minutes.</extracomment>
        <translation>Verbrauchte Minuten: %1 von %2.</translation>
    </message>
    <message>
        <source>Data used: %1 of %2.</source>
        <extracomment>A notice&apos;s first line: %1 the data used (&quot;850 MB&quot;), %2 the limit (&quot;1.0 GB&quot;).</extracomment>
        <translation>Verbrauchtes Datenvolumen: %1 von %2.</translation>
    </message>
</context>
<context>
    <name>PppdDialup</name>
    <message>
        <source>The dial-up connections of pppd cannot be listed: the folder %1 cannot be read (%2).</source>
        <extracomment>%1 a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Einwahlverbindungen von pppd können nicht aufgelistet werden: Der Ordner %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Only root and the members of the group %1 may read it. To become a member, run</source>
        <extracomment>%1 a group&apos;s name. The next line is the command that does it.</extracomment>
        <translation>Nur root und die Mitglieder der Gruppe %1 dürfen ihn lesen. Um Mitglied zu werden, führen Sie</translation>
    </message>
    <message>
        <source>then log out and log in again.</source>
        <extracomment>After the command that makes the user a member of the group.</extracomment>
        <translation>aus und melden Sie sich danach ab und wieder an.</translation>
    </message>
</context>
<context>
    <name>ProcessStarter</name>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2.</source>
        <translation>%1 wurde durch Signal %2 beendet.</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2.</source>
        <translation>%1 wurde mit Exit-Status %2 beendet.</translation>
    </message>
</context>
<context>
    <name>QSettingsStorage</name>
    <message>
        <source>line %1, %2,</source>
        <translation>Zeile %1, %2,</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte</source>
        <translation>%1 enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text</source>
        <translation>%1 enthält Bytes, die kein UTF-8-Text sind</translation>
    </message>
    <message>
        <source>%1 begins with a byte order mark</source>
        <translation>%1 beginnt mit einer Byte-Order-Markierung</translation>
    </message>
    <message>
        <source>%1 opens a section name without closing it with &apos;]&apos;</source>
        <translation>%1 öffnet einen Abschnittsnamen, ohne ihn mit „]“ zu schließen</translation>
    </message>
    <message>
        <source>%1 is neither a section, a setting nor a comment</source>
        <translation>%1 ist weder ein Abschnitt noch eine Einstellung noch ein Kommentar</translation>
    </message>
    <message>
        <source>The settings file %1.</source>
        <translation>Die Einstellungsdatei %1.</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>sie ist nicht im Format einer Einstellungsdatei</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Path/File access error: cannot move %1: %2</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1 kann nicht verschoben werden: %2</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>QueryDef</name>
    <message>
        <source>(&apos;%1&apos; has no value)</source>
        <translation>(&apos;%1&apos; hat keinen Wert)</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>die Zugriffsrechte von %1 können nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot close %1: %2</source>
        <translation>%1 kann nicht geschlossen werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>cannot write the output: %1</source>
        <extracomment>%1 why the output cannot be written.</extracomment>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>settings: %1</source>
        <extracomment>%1 what is wrong with the settings file.</extracomment>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>%1 (see linetally report --help)</source>
        <extracomment>%1 what is wrong with the command line.</extracomment>
        <translation>%1 (siehe linetally report --help)</translation>
    </message>
</context>
<context>
    <name>ReportFormats</name>
    <message>
        <source>Week</source>
        <extracomment>A column of linetally report --by week: the week (2026-W51).</extracomment>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>A column of linetally report --by month: the month (2026-12).</extracomment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>A column of linetally report --by year: the year.</extracomment>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source> (the last row written may be cut short)</source>
        <extracomment>Follows why the output could not be written; keep the blank at the start.</extracomment>
        <translation> (die zuletzt geschriebene Zeile ist möglicherweise abgeschnitten)</translation>
    </message>
</context>
<context>
    <name>ReportRequest</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The choices of an option: %1 all but the last, joined by &quot;, &quot;, %2 the last (&quot;text, csv or json&quot;).</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos;.</source>
        <translation>Fehlender Wert nach &apos;--%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 ist mehrfach angegeben.</translation>
    </message>
    <message>
        <source>--list-connections goes with --database only, not with --%1.</source>
        <translation>--list-connections geht nur mit --database, nicht mit --%1.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be combined.</source>
        <translation>--%1 und --%2 lassen sich nicht kombinieren.</translation>
    </message>
    <message>
        <source>--by takes %1, not &apos;%2&apos;.</source>
        <translation>--by erwartet %1, nicht &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--from: &apos;%1&apos; is not a day (YYYY-MM-DD).</source>
        <translation>--from: &apos;%1&apos; ist kein Tag (JJJJ-MM-TT).</translation>
    </message>
    <message>
        <source>--to: &apos;%1&apos; is not a day (YYYY-MM-DD).</source>
        <translation>--to: &apos;%1&apos; ist kein Tag (JJJJ-MM-TT).</translation>
    </message>
    <message>
        <source>--month: &apos;%1&apos; is not a month (YYYY-MM).</source>
        <translation>--month: &apos;%1&apos; ist kein Monat (JJJJ-MM).</translation>
    </message>
    <message>
        <source>--year: &apos;%1&apos; is not a year (YYYY).</source>
        <translation>--year: &apos;%1&apos; ist kein Jahr (JJJJ).</translation>
    </message>
    <message>
        <source>--to %1 is before --from %2.</source>
        <translation>--to %1 liegt vor --from %2.</translation>
    </message>
    <message>
        <source>The period would end on %1, before it starts on %2.</source>
        <translation>Der Zeitraum würde am %1 enden, vor seinem Beginn am %2.</translation>
    </message>
    <message>
        <source>--top: &apos;%1&apos; is not a number of rows (1 or more).</source>
        <translation>--top: &apos;%1&apos; ist keine Anzahl von Zeilen (1 oder mehr).</translation>
    </message>
    <message>
        <source>--top goes with --by day, week, month or connection, not --by %1.</source>
        <translation>--top geht nur mit --by day, week, month oder connection, nicht mit --by %1.</translation>
    </message>
    <message>
        <source>--sort goes with --top.</source>
        <translation>--sort geht nur mit --top.</translation>
    </message>
    <message>
        <source>--sort takes %1, not &apos;%2&apos;.</source>
        <translation>--sort erwartet %1, nicht &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--format takes %1, not &apos;%2&apos;.</source>
        <translation>--format erwartet %1, nicht &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--database needs a file name.</source>
        <translation>--database braucht einen Dateinamen.</translation>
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
        <translation>Aufruf: linetally report [--from JJJJ-MM-TT] [--to JJJJ-MM-TT | --today | --month JJJJ-MM | --year JJJJ |
                         --cycle] [--by period|day|week|month|year|connection|total]
                         [--top N [--sort minutes|bytes]] [--connection NAME]
                         [--format text|csv|json] [--database DATEI]
        linetally report --list-connections [--database DATEI]
Gibt die aufgezeichneten Online-Sitzungen so aus, wie das Verlaufsfenster sie zeigt, ohne
Fenster und ohne laufende Instanz. Die Nutzungsdatenbank wird nur gelesen, auch während
das Programm aufzeichnet.

Zeitraum (ohne Angabe: der aktuelle Monat, das aktuelle Jahr bei --by week oder month,
jedes Jahr der Nutzungsdatenbank bei --by year; die Tage an beiden Enden zählen mit):
  --from JJJJ-MM-TT  der erste Tag; ohne weitere Zeitraumoption bis heute
  --to JJJJ-MM-TT    der letzte Tag; ohne --from ab dem Ersten seines Monats
  --today            heute
  --month JJJJ-MM    ein Kalendermonat
  --year JJJJ        ein Kalenderjahr
  --cycle            der aktuelle Abrechnungszeitraum des Tarifs (der Kalendermonat,
                     wenn kein Tarif festgelegt ist), für die Verbindung des Tarifs,
                     wenn er nur eine zählt; --connection nennt eine andere
Zeilen:
  --by period        jede aufgezeichnete Online-Sitzung (die Details des Verlaufs)
  --by day           eine Zusammenfassung nach Datum (die Vorgabe)
  --by week          eine Zusammenfassung nach Woche, Montag bis Sonntag (ISO 8601: 2026-W51)
  --by month         eine Zusammenfassung nach Kalendermonat (2026-12)
  --by year          eine Zusammenfassung nach Kalenderjahr
  --by connection    eine Zusammenfassung nach Verbindung
  --by total         die Gesamtsumme, eine Zeile
                     Eine Woche oder ein Monat an einem Ende des Zeitraums zählt nur
                     die Tage innerhalb des Zeitraums.
  --top N            mit --by day, week, month oder connection: die N Zeilen mit
                     den meisten Minuten, die meisten zuerst
  --sort bytes       mit --top: stattdessen der meiste Datenverkehr (empfangen und
                     gesendet)
  --connection NAME  nur die Online-Sitzungen dieser Verbindung
Ausgabe:
  --format text      eine ausgerichtete Tabelle (die Vorgabe); Steuerzeichen in Namen
                     werden als \xHH angezeigt
  --format csv       kommagetrennte Werte mit einer Kopfzeile, wie sie „Als CSV
                     exportieren...“ im Verlauf schreibt
  --format json      ein Objekt: {&quot;version&quot;: 1, &quot;from&quot;, &quot;to&quot;, &quot;by&quot;, &quot;rows&quot;: [...]}
                     (die Schlüssel beschreibt linetally(1))
  --database DATEI   diese Nutzungsdatenbank statt der des Programms lesen
  --list-connections
                     nur die Namen der aufgezeichneten Verbindungen, einer je Zeile
                     (ein Name mit Zeilenumbruch wird ausgelassen), für Skripte zur
                     Vervollständigung
Zu den Zusammenfassungen kommt eine Kostenspalte, wenn in den Einstellungen ein
Minutenpreis eingegeben ist, und Spalten zum Datenverkehr, wenn die Nutzungsdatenbank
Datenverkehr aufzeichnet.

Exit-Status: 0 mit oder ohne Zeilen, auch wenn der Leser der Ausgabe vorzeitig aufhört
(eine geschlossene Pipe, etwa bei head); 2 bei einem Aufruffehler (eine Zeile, die
höchstens 40 Zeichen eines Werts zitiert); 3, wenn die Nutzungsdatenbank fehlt oder nicht
gelesen werden kann; 4, wenn die Ausgabe nicht geschrieben werden kann (eine volle
Festplatte, eine geschlossene Ausgabe).

Beispiele:
  linetally report                          dieser Monat, eine Zeile je Tag
  linetally report --today --by period      jede Online-Sitzung von heute
  linetally report --month 2000-02 --by day --format json
  linetally report --by month               dieses Jahr, eine Zeile je Monat
  linetally report --year 2001 --by week --format csv &gt; 2001.csv
  linetally report --year 2001 --top 5      die fünf Tage von 2001 am längsten online
  linetally report --from 2001-05-01 --to 2001-05-15 --connection Home --by total
</translation>
    </message>
</context>
<context>
    <name>ResultGridModel</name>
    <message>
        <source>Date </source>
        <extracomment>A column of the history&apos;s results: the day of the period.</extracomment>
        <translation>Datum </translation>
    </message>
    <message>
        <source>From </source>
        <extracomment>A column of the history&apos;s results: the time of day the period began.</extracomment>
        <translation>Von </translation>
    </message>
    <message>
        <source>To </source>
        <extracomment>A column of the history&apos;s results: the time of day the period ended.</extracomment>
        <translation>Bis </translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>A column of the history&apos;s results: the period&apos;s minutes.</extracomment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>A column of the history&apos;s results: the whole hours of the duration.</extracomment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the history&apos;s results: the minutes left over after the whole hours.</extracomment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Verbindungsname</translation>
    </message>
    <message>
        <source>Total Duration</source>
        <extracomment>A column of the history&apos;s summaries: the sum of the minutes.</extracomment>
        <translation>Gesamtdauer</translation>
    </message>
    <message>
        <source>Total Hours</source>
        <extracomment>A column of the history&apos;s summaries: the whole hours of the sum.</extracomment>
        <translation>Gesamtstunden</translation>
    </message>
    <message>
        <source>Total Minutes</source>
        <extracomment>A column of the history&apos;s summaries: the minutes of the sum left over after the whole hours.</extracomment>
        <translation>Gesamtminuten</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <extracomment>A column of the history&apos;s summaries: the cost per minute times the minutes.</extracomment>
        <translation>Gesamtkosten</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source> Settings it holds may be missing. Saving the settings from the settings window writes it anew and keeps the damaged one beside it as Linetally.conf.damaged-&lt;time&gt;.</source>
        <extracomment>Follows what is wrong with the settings file; keep the blank at the start.</extracomment>
        <translation> Darin enthaltene Einstellungen fehlen möglicherweise. Beim Speichern der Einstellungen im Einstellungsfenster wird sie neu geschrieben und die beschädigte daneben als Linetally.conf.damaged-&lt;Zeitpunkt&gt; aufbewahrt.</translation>
    </message>
    <message>
        <source>The history cannot be cleared</source>
        <translation>Der Verlauf kann nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 ist mehrfach angegeben.</translation>
    </message>
    <message>
        <source>--format takes text, json, waybar or oneline, not &apos;%1&apos;.</source>
        <translation>--format erwartet text, json, waybar oder oneline, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--check and --format cannot be combined.</source>
        <translation>--check und --format lassen sich nicht kombinieren.</translation>
    </message>
    <message>
        <source>--database needs a file name.</source>
        <translation>--database braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source> (see linetally status --help)</source>
        <translation> (siehe linetally status --help)</translation>
    </message>
    <message>
        <source>cannot write the output: </source>
        <translation>die Ausgabe kann nicht geschrieben werden: </translation>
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
        <translation>Aufruf: linetally status [--format text|json|waybar|oneline] [--database DATEI]
        linetally status --check [--database DATEI]
Gibt den aktuellen Stand des Tarifs aus, wie ihn das Verbrauchsfenster zeigt, ohne
Fenster und ohne laufende Instanz: den Abrechnungszeitraum (oder das Paket), die
verbrauchten Minuten und Daten gemessen an den Limits, die verbleibenden Tage, die
Hochrechnung beim bisherigen Verbrauch des Zeitraums und was pro Tag noch verbraucht
werden kann. Die Nutzungsdatenbank wird nur gelesen; während das Programm dort eine
Online-Sitzung aufzeichnet, zählen deren bisherige Minuten und Datenverkehr mit.

  --format text      die Zeilen des Verbrauchsfensters (die Vorgabe)
  --format json      ein Objekt, {&quot;version&quot;: 1, ...} (Schlüssel siehe linetally(1))
  --format waybar    das Objekt, das ein benutzerdefiniertes Modul von waybar liest
                     (return-type: json)
  --format oneline   eine kurze Zeile für eine Statusleiste (i3blocks, polybar, tmux)
  --check            eine Zeile zur Überwachung (Monitoring Plugins): LINETALLY OK,
                     WARNING, CRITICAL oder UNKNOWN, eine Zusammenfassung und
                     Performancedaten
  --database DATEI   diese Nutzungsdatenbank statt der des Programms lesen
Ohne Tarif ist der Abrechnungszeitraum der Kalendermonat, und nichts hat ein Limit. Ein
Tarif in den Einstellungen, der nicht verwendet werden kann, gilt als nicht festgelegt,
und die Standardfehlerausgabe nennt den Grund.

Exit-Status: 0, wenn der Status geschrieben wurde; 2 bei einem Aufruffehler; 3, wenn
die Nutzungsdatenbank fehlt oder nicht gelesen werden kann; 4, wenn die Ausgabe nicht
geschrieben werden kann.
Mit --check: 0 unter dem Warnprozentsatz des Tarifs, 1 bei oder über ihm, 2 bei oder
über einem Limit, 3 bei jedem Fehler (ein Aufruffehler, eine fehlende oder nicht
lesbare Datei, ein Tarif, der nicht verwendet werden kann).

Beispiele:
  linetally status
  linetally status --format json | jq .minutes.allowance_per_day
  linetally status --format waybar
  linetally status --check
</translation>
    </message>
    <message>
        <source>no traffic recorded</source>
        <translation>kein Datenverkehr aufgezeichnet</translation>
    </message>
    <message>
        <source>no plan is set; %1 minutes and %2 since %3</source>
        <translation>kein Tarif festgelegt; %1 Minuten und %2 seit dem %3</translation>
    </message>
    <message>
        <source>the pack starts on %1</source>
        <translation>das Paket beginnt am %1</translation>
    </message>
    <message>
        <source>the pack ended on %1: no limit applies</source>
        <translation>das Paket endete am %1: Es gilt kein Limit</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>1 Tag übrig</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>%1 Tage übrig</translation>
    </message>
    <message>
        <source>Days left:</source>
        <translation>Verbleibende Tage:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuten:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Daten:</translation>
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
        <translation>kein Datenverkehr/%1</translation>
    </message>
    <message>
        <source>pack from %1</source>
        <translation>Paket ab %1</translation>
    </message>
    <message>
        <source>pack ended %1</source>
        <translation>Paket endete am %1</translation>
    </message>
</context>
<context>
    <name>TrafficColumns</name>
    <message>
        <source>&amp;Traffic</source>
        <extracomment>The history window&apos;s check box that adds the traffic columns.</extracomment>
        <translation>&amp;Datenverkehr</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>A column of the history&apos;s details: the bytes the period received.</extracomment>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Sent</source>
        <extracomment>A column of the history&apos;s details: the bytes the period sent.</extracomment>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Total Received</source>
        <extracomment>A column of the history&apos;s summaries: the bytes received.</extracomment>
        <translation>Gesamt empfangen</translation>
    </message>
    <message>
        <source>Total Sent</source>
        <extracomment>A column of the history&apos;s summaries: the bytes sent.</extracomment>
        <translation>Gesamt gesendet</translation>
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
        <translation>kB</translation>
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
        <translation>[%1] %2 Online seit: %3</translation>
    </message>
    <message>
        <source>[%1] %2 Offline</source>
        <extracomment>The tray icon&apos;s tooltip while offline: %1 the application title, %2 the monitor status (&quot;Inactive&quot;).</extracomment>
        <translation>[%1] %2 Offline</translation>
    </message>
</context>
<context>
    <name>UsageChartModule</name>
    <message>
        <source>%1: no such file</source>
        <translation>%1: Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>%1: not a chart module</source>
        <translation>%1: kein Diagrammmodul</translation>
    </message>
    <message>
        <source>%1: no chart (%2)</source>
        <translation>%1: kein Diagramm (%2)</translation>
    </message>
</context>
<context>
    <name>frmChangePassword</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>&amp;Old Password:</source>
        <translation>&amp;Altes Passwort:</translation>
    </message>
    <message>
        <source>&amp;New Password:</source>
        <translation>&amp;Neues Passwort:</translation>
    </message>
    <message>
        <source>&amp;Confirm Password:</source>
        <translation>Passwort &amp;bestätigen:</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
</context>
<context>
    <name>frmNewPassword</name>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>&amp;New Password :</source>
        <translation>&amp;Neues Passwort:</translation>
    </message>
    <message>
        <source>&amp;Confirm Password :</source>
        <translation>Passwort &amp;bestätigen:</translation>
    </message>
</context>
<context>
    <name>frmQueries</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>On day/month/year :</source>
        <translation>Am Tag/Monat/Jahr:</translation>
    </message>
    <message>
        <source>On month/year :</source>
        <translation>Im Monat/Jahr:</translation>
    </message>
    <message>
        <source>On year :</source>
        <translation>Im Jahr:</translation>
    </message>
    <message>
        <source>dd</source>
        <extracomment>What goes in the day box: day, two digits. The boxes stay in the order day, month, year.</extracomment>
        <translation>TT</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>What goes in a month box: month, two digits.</extracomment>
        <translation>MM</translation>
    </message>
    <message>
        <source>yyyy</source>
        <extracomment>What goes in a year box: year, four digits.</extracomment>
        <translation>JJJJ</translation>
    </message>
    <message>
        <source>On day: day</source>
        <translation>Am Tag: Tag</translation>
    </message>
    <message>
        <source>On day: month</source>
        <translation>Am Tag: Monat</translation>
    </message>
    <message>
        <source>On day: year</source>
        <translation>Am Tag: Jahr</translation>
    </message>
    <message>
        <source>On month: month</source>
        <translation>Im Monat: Monat</translation>
    </message>
    <message>
        <source>On month: year</source>
        <translation>Im Monat: Jahr</translation>
    </message>
    <message>
        <source>On year: year</source>
        <translation>Im Jahr: Jahr</translation>
    </message>
    <message>
        <source>Co&amp;nnections</source>
        <translation>&amp;Verbindungen</translation>
    </message>
    <message>
        <source>All connections</source>
        <translation>Alle Verbindungen</translation>
    </message>
    <message>
        <source>This connection</source>
        <translation>Diese Verbindung</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Sco&amp;pe</source>
        <translation>&amp;Umfang</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Nach Datum</translation>
    </message>
    <message>
        <source>By connection</source>
        <translation>Nach Verbindung</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Summary choice: one row with the total of the period.</extracomment>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Calculate cost</source>
        <translation>Kosten berechnen</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>&amp;Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ausblenden</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Objektvariable oder With-Blockvariable nicht festgelegt</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>All Connections</source>
        <extracomment>The last item of the monitored connection&apos;s list: monitor every connection.</extracomment>
        <translation>Alle Verbindungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Monitored Connection :</source>
        <translation>Überwachte &amp;Verbindung:</translation>
    </message>
    <message>
        <source>Monitored Connection</source>
        <translation>Überwachte Verbindung</translation>
    </message>
    <message>
        <source>&amp;Start with windows</source>
        <translation>Beim Anmelden &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Require Password</source>
        <translation>&amp;Passwort verlangen</translation>
    </message>
    <message>
        <source>&amp;Enter Cost :</source>
        <translation>&amp;Kosten eingeben:</translation>
    </message>
    <message>
        <source>Minute cost</source>
        <translation>Minutenpreis</translation>
    </message>
    <message>
        <source>Minute &amp;cost :</source>
        <translation>&amp;Minutenpreis:</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>Verlauf &amp;löschen</translation>
    </message>
    <message>
        <source>E&amp;nable monitoring on start</source>
        <translation>Über&amp;wachung beim Start einschalten</translation>
    </message>
    <message>
        <source>H&amp;ide on start</source>
        <translation>Beim Start a&amp;usblenden</translation>
    </message>
    <message>
        <source>Check status every</source>
        <translation>Status prüfen alle</translation>
    </message>
    <message>
        <source>C&amp;heck status every</source>
        <extracomment>Before the list of intervals (1 to 60) and &quot;seconds&quot;: the poll interval.</extracomment>
        <translation>Status p&amp;rüfen alle</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>After the list of intervals: &quot;Check status every [5] seconds&quot;.</extracomment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Note: Some settings won&apos;t be active untill u restart the program</source>
        <translation>Hinweis: Einige Einstellungen wirken erst nach einem Neustart des Programms.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>linetally::ResultGrid</name>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Als CSV exportieren...</translation>
    </message>
</context>
<context>
    <name>linetally::ShutdownSignals</name>
    <message>
        <source>Cannot watch for shut-down signals</source>
        <translation>Signale zum Herunterfahren können nicht überwacht werden</translation>
    </message>
</context>
<context>
    <name>linetally::SingleInstance</name>
    <message>
        <source>%1 %2, so Linetally cannot make sure that only one copy of it runs. It runs anyway; a second copy started meanwhile is not stopped. To set this right, remove %1 (as its owner, or with sudo) and start Linetally again.</source>
        <extracomment>%1 a file&apos;s or folder&apos;s path, %2 what is wrong with it (&quot;is not a regular file&quot;).</extracomment>
        <translation>%1 %2, daher kann Linetally nicht sicherstellen, dass nur eine Instanz läuft. Es läuft trotzdem; eine inzwischen gestartete zweite Instanz wird nicht aufgehalten. Um das zu beheben, entfernen Sie %1 (als Eigentümer oder mit sudo) und starten Sie Linetally erneut.</translation>
    </message>
    <message>
        <source>cannot be made for the lock file</source>
        <extracomment>Follows a folder&apos;s path in &quot;%1 %2, so Linetally cannot make sure ...&quot;.</extracomment>
        <translation>kann für die Sperrdatei nicht angelegt werden</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Follows a file&apos;s path in &quot;%1 %2, so Linetally cannot make sure ...&quot;.</extracomment>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot be listened on (%1)</source>
        <extracomment>Follows a socket&apos;s path; %1 the system&apos;s reason.</extracomment>
        <translation>kann nicht zum Empfang geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>belongs to another user (uid %1)</source>
        <extracomment>Follows a file&apos;s path; %1 the number of the user it belongs to.</extracomment>
        <translation>gehört einem anderen Benutzer (UID %1)</translation>
    </message>
    <message>
        <source>cannot be used (%1)</source>
        <extracomment>Follows a file&apos;s path; %1 why (&quot;held by another copy&quot;).</extracomment>
        <translation>kann nicht verwendet werden (%1)</translation>
    </message>
    <message>
        <source>does not answer for the copy that holds %1</source>
        <extracomment>Follows a socket&apos;s path; %1 the lock file&apos;s path.</extracomment>
        <translation>antwortet nicht für die Instanz, die %1 hält</translation>
    </message>
    <message>
        <source>no permission to make it</source>
        <extracomment>Why the lock file cannot be used: goes into &quot;cannot be used (%1)&quot;.</extracomment>
        <translation>keine Berechtigung zum Anlegen</translation>
    </message>
    <message>
        <source>it is not a lock file this program can read or make</source>
        <translation>keine Sperrdatei, die dieses Programm lesen oder anlegen kann</translation>
    </message>
    <message>
        <source>held by another copy</source>
        <translation>von einer anderen Instanz belegt</translation>
    </message>
</context>
<context>
    <name>linetally::TrayMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>linetally::frmMain</name>
    <message>
        <source>&amp;Connections:</source>
        <translation>Ver&amp;bindungen:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Monitor Status :</source>
        <translation>Überwachung:</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Current Duration: </source>
        <translation>Aktuelle Dauer: </translation>
    </message>
    <message>
        <source>Total Duration:</source>
        <translation>Gesamtdauer:</translation>
    </message>
</context>
<context>
    <name>linetally::plan::PlanMonitor</name>
    <message>
        <source>Path/File access error: the plan&apos;s notices sent in this cycle cannot be kept (%1). They are not sent again while Linetally runs, but may be once it is started again.</source>
        <extracomment>%1 why the file cannot be written.</extracomment>
        <translation>Fehler beim Zugriff auf Pfad/Datei: Welche Benachrichtigungen des Tarifs in diesem Abrechnungszeitraum gesendet wurden, kann nicht festgehalten werden (%1). Solange Linetally läuft, werden sie nicht erneut gesendet, nach einem Neustart aber möglicherweise schon.</translation>
    </message>
</context>
<context>
    <name>linetally::plan::frmPlan</name>
    <message>
        <source>Plan</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <source>Limit in &amp;minutes:</source>
        <translation>Limit in &amp;Minuten:</translation>
    </message>
    <message>
        <source>Limit in mega&amp;bytes:</source>
        <translation>Limit in Mega&amp;byte:</translation>
    </message>
    <message>
        <source>A limit of 0 is no limit.</source>
        <translation>Ein Limit von 0 bedeutet kein Limit.</translation>
    </message>
    <message>
        <source>C&amp;onnections:</source>
        <translation>&amp;Verbindungen:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>All connections</source>
        <extracomment>The first item of the plan&apos;s connections: the plan counts every connection.</extracomment>
        <translation>Alle Verbindungen</translation>
    </message>
    <message>
        <source>&amp;Warn at percent:</source>
        <translation>&amp;Warnen bei Prozent:</translation>
    </message>
    <message>
        <source>&amp;Hang up at the limit</source>
        <translation>Am Limit &amp;trennen</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Monthly, from &amp;day</source>
        <translation>M&amp;onatlich, ab Tag</translation>
    </message>
    <message>
        <source>Monthly, from day</source>
        <translation>Monatlich, ab Tag</translation>
    </message>
    <message>
        <source>A &amp;pack of</source>
        <translation>Ein &amp;Paket für</translation>
    </message>
    <message>
        <source>Days of the pack</source>
        <translation>Tage des Pakets</translation>
    </message>
    <message>
        <source>days &amp;from</source>
        <translation>Tage &amp;ab</translation>
    </message>
    <message>
        <source>First day of the pack</source>
        <translation>Erster Tag des Pakets</translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <translation>TT/MM/JJJJ</translation>
    </message>
</context>
<context>
    <name>linetally::plan::frmUsage</name>
    <message>
        <source>Usage</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <source>Cycle:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Days left:</source>
        <translation>Verbleibende Tage:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuten:</translation>
    </message>
    <message>
        <source>Minutes of the limit</source>
        <translation>Minuten des Limits</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Daten:</translation>
    </message>
    <message>
        <source>Data of the limit</source>
        <translation>Daten des Limits</translation>
    </message>
    <message>
        <source>Minutes per day</source>
        <translation>Minuten pro Tag</translation>
    </message>
    <message>
        <source>Day of the cycle</source>
        <translation>Tag des Zeitraums</translation>
    </message>
    <message>
        <source>Last 12 cycles</source>
        <translation>Letzte 12 Zeiträume</translation>
    </message>
    <message>
        <source>Cycle starting (month/year)</source>
        <translation>Beginn des Zeitraums (Monat/Jahr)</translation>
    </message>
    <message>
        <source>&amp;Save chart...</source>
        <translation>Diagramm s&amp;peichern...</translation>
    </message>
    <message>
        <source>&amp;Plan...</source>
        <translation>&amp;Tarif...</translation>
    </message>
    <message>
        <source>Charts:</source>
        <translation>Diagramme:</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuten</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Daten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>No traffic</source>
        <extracomment>The data bar&apos;s text while no traffic is recorded.</extracomment>
        <translation>Kein Datenverkehr</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Kein Limit</translation>
    </message>
    <message>
        <source>Past the limit of the plan</source>
        <translation>Über dem Limit des Tarifs</translation>
    </message>
    <message>
        <source>Data per day</source>
        <translation>Daten pro Tag</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>In a chart&apos;s legend: the bars of the data used.</extracomment>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>The title of a chart&apos;s value axis: the values are minutes.</extracomment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>In the chart&apos;s legend: today&apos;s bar.</extracomment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>%1, today: %2</source>
        <extracomment>A bar&apos;s tip: %1 the day (&quot;Mon 5 Jan&quot;), %2 its use (&quot;270 min, 1.9 GB&quot;).</extracomment>
        <translation>%1, heute: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Daily share of the limit</source>
        <extracomment>In the chart&apos;s legend: the line of the limit divided by the cycle&apos;s days.</extracomment>
        <translation>Tagesanteil des Limits</translation>
    </message>
    <message>
        <source>Daily share %1</source>
        <extracomment>On the chart, by the line of the daily share: %1 its amount (&quot;129 min&quot;).</extracomment>
        <translation>Tagesanteil %1</translation>
    </message>
    <message>
        <source>At this rate</source>
        <extracomment>In the chart&apos;s legend: the use to come at the rate so far.</extracomment>
        <translation>Bei diesem Verbrauch</translation>
    </message>
    <message>
        <source>At this rate: %1 a day</source>
        <translation>Bei diesem Verbrauch: %1 pro Tag</translation>
    </message>
    <message>
        <source>No traffic in this cycle yet</source>
        <translation>Noch kein Datenverkehr in diesem Zeitraum</translation>
    </message>
    <message>
        <source>No minutes in this cycle yet</source>
        <translation>Noch keine Minuten in diesem Zeitraum</translation>
    </message>
    <message>
        <source>This cycle</source>
        <extracomment>In the chart&apos;s legend: the current cycle&apos;s bar.</extracomment>
        <translation>Dieser Zeitraum</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A cycle&apos;s days: %1 its first, %2 its last.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1, this cycle: %2</source>
        <extracomment>A bar&apos;s tip: %1 the cycle (&quot;01/01/2027 to 31/01/2027&quot;), %2 its use (&quot;270 min, 1.9 GB&quot;).</extracomment>
        <translation>%1, dieser Zeitraum: %2</translation>
    </message>
    <message>
        <source>Limit</source>
        <extracomment>In the chart&apos;s legend: the line of the plan&apos;s limit.</extracomment>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Limit %1</source>
        <extracomment>On the chart, by the line of the limit: %1 its amount (&quot;4,000 min&quot;).</extracomment>
        <translation>Limit %1</translation>
    </message>
    <message>
        <source>At this rate: %1 by %2</source>
        <extracomment>%1 the cycle&apos;s use at its end at this rate, %2 its last day.</extracomment>
        <translation>Bei diesem Verbrauch: %1 bis zum %2</translation>
    </message>
    <message>
        <source>Nothing recorded in these cycles</source>
        <translation>In diesen Zeiträumen nichts aufgezeichnet</translation>
    </message>
    <message>
        <source>A chart is saved as a PNG file (.png) or an SVG file (.svg).</source>
        <translation>Ein Diagramm wird als PNG-Datei (.png) oder SVG-Datei (.svg) gespeichert.</translation>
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
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>no record</source>
        <extracomment>A chart&apos;s tip for a day or cycle with no recorded period.</extracomment>
        <translation>keine Aufzeichnung</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A chart&apos;s tip: %1 the minutes (&quot;270 min&quot;), %2 the data (&quot;1.9 GB&quot; or &quot;no traffic recorded&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no traffic recorded</source>
        <translation>kein Datenverkehr aufgezeichnet</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A progress bar&apos;s text: %1 the percentage of the limit used.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>At or past the warning of the plan</source>
        <translation>Warnschwelle des Tarifs erreicht oder überschritten</translation>
    </message>
    <message>
        <source>The plan cannot be used</source>
        <translation>Der Tarif kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>No limit applies</source>
        <translation>Es gilt kein Limit</translation>
    </message>
</context>
</TS>
