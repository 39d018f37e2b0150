<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnswerHistory</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a folder is in the file&apos;s place</source>
        <translation>an Stelle der Datei steht ein Ordner</translation>
    </message>
    <message>
        <source>it cannot be switched to write-ahead logging</source>
        <translation>die Datei kann nicht auf Write-Ahead-Logging umgestellt werden</translation>
    </message>
    <message>
        <source>it was made by a newer version of the program (schema version %1, this one knows up to %2); it is left as it is</source>
        <translation>die Datei stammt von einer neueren Version des Programms (Schemaversion %1, dieses kennt bis %2); sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>its schema version %1 is not one this program made; it is left as it is</source>
        <translation>die Schemaversion %1 der Datei stammt nicht von diesem Programm; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>it holds tables this program did not make; it is left as it is</source>
        <translation>die Datei enthält Tabellen, die nicht von diesem Programm stammen; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>a test needs the time it started</source>
        <translation>ein Test braucht seine Startzeit</translation>
    </message>
    <message>
        <source>an answer needs the times it was shown and checked</source>
        <translation>eine Antwort braucht die Zeiten, zu denen sie gezeigt und geprüft wurde</translation>
    </message>
    <message>
        <source>a test needs the time it ended</source>
        <translation>ein Test braucht seine Endzeit</translation>
    </message>
    <message>
        <source>there is no unfinished test %1 in it</source>
        <translation>die Datei enthält keinen unbeendeten Test %1</translation>
    </message>
    <message>
        <source>The answer history %1 cannot be used: %2.</source>
        <translation>Der Antwortverlauf %1 kann nicht benutzt werden: %2.</translation>
    </message>
</context>
<context>
    <name>ClassCourier</name>
    <message>
        <source>The class server settings in %1 do not work: %2. Answers are kept on this computer and sent once they work.</source>
        <translation>Die Einstellungen des Klassenservers in %1 funktionieren nicht: %2. Die Antworten bleiben auf diesem Computer und werden gesendet, sobald sie funktionieren.</translation>
    </message>
</context>
<context>
    <name>ClassServerConfig</name>
    <message>
        <source>The class server settings in %1 cannot be used: %2. Answers are kept on this computer.</source>
        <translation>Die Einstellungen des Klassenservers in %1 können nicht benutzt werden: %2. Die Antworten bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>sie ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>[ClassServer] lacks %1</source>
        <extracomment>[ClassServer] and the names of the missing keys are written as in the settings file.</extracomment>
        <translation>in [ClassServer] fehlt %1</translation>
    </message>
    <message>
        <source>the port %1 is not a port number</source>
        <translation>der Port %1 ist keine Portnummer</translation>
    </message>
    <message>
        <source>the certificate authority&apos;s path holds a semicolon</source>
        <translation>der Pfad der Zertifizierungsstelle enthält ein Semikolon</translation>
    </message>
    <message>
        <source>the certificate authority %1 cannot be read</source>
        <translation>die Zertifizierungsstelle %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the password file %1 cannot be read (%2)</source>
        <translation>die Passwortdatei %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>the password file %1 holds no password</source>
        <translation>die Passwortdatei %1 enthält kein Passwort</translation>
    </message>
</context>
<context>
    <name>MathForm</name>
    <message>
        <source>The problem to answer and its number in the test</source>
        <translation>Die Aufgabe und ihre Nummer im Test</translation>
    </message>
    <message>
        <source>The first number of the problem</source>
        <translation>Die erste Zahl der Aufgabe</translation>
    </message>
    <message>
        <source>The operation: plus, minus, times (X) or divided by (/)</source>
        <translation>Die Rechenart: plus, minus, mal (X) oder geteilt durch (/)</translation>
    </message>
    <message>
        <source>The second number of the problem</source>
        <translation>Die zweite Zahl der Aufgabe</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Ist gleich</translation>
    </message>
    <message>
        <source>Type Your Answer Here, And Press Check It!</source>
        <translation>Schreib deine Antwort hier hinein und drück auf Prüfen!</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Press Here To Check Your Answer</source>
        <translation>Hier drücken, um deine Antwort zu prüfen</translation>
    </message>
    <message>
        <source>Check It!</source>
        <translation>Prüfen!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>How many answers of this test were right and wrong</source>
        <translation>Wie viele Antworten in diesem Test richtig und falsch waren</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Caption of the count of right answers</source>
        <translation>Beschriftung der Zahl richtiger Antworten</translation>
    </message>
    <message>
        <source>Number of Problems You&apos;ve Gotten Correct!</source>
        <translation>So viele Aufgaben hast du richtig!</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Caption of the count of wrong answers</source>
        <translation>Beschriftung der Zahl falscher Antworten</translation>
    </message>
    <message>
        <source>Number of Problems You&apos;ve Gotten Wrong</source>
        <translation>So viele Aufgaben waren falsch</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>Buttons that change the kind of problems and start a new test</source>
        <translation>Knöpfe, die die Rechenart wechseln und einen neuen Test starten</translation>
    </message>
    <message>
        <source>Addition Mode</source>
        <translation>Plusaufgaben</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtraction Mode</source>
        <translation>Minusaufgaben</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiplication Mode</source>
        <translation>Malaufgaben</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Division Mode</source>
        <translation>Geteiltaufgaben</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Change How This Program Works</source>
        <translation>Einstellen, wie das Programm arbeitet</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Open the activity log in a text editor</source>
        <translation>Das Aktivitätsprotokoll in einem Texteditor öffnen</translation>
    </message>
    <message>
        <source>Please Enter Your Name:</source>
        <translation>Schreib bitte deinen Namen:</translation>
    </message>
    <message>
        <source>%1 - Current User: %2</source>
        <translation>%1 - Benutzer: %2</translation>
    </message>
    <message>
        <source>Problem Number %1 Of %2</source>
        <translation>Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>Your answer to %1 %2 %3</source>
        <translation>Deine Antwort auf %1 %2 %3</translation>
    </message>
    <message>
        <source>Please Enter An Answer!</source>
        <translation>Schreib bitte eine Antwort!</translation>
    </message>
    <message>
        <source>%1 Results</source>
        <translation>%1 - Ergebnis</translation>
    </message>
    <message>
        <source>The Log File Could Not Be Opened In A Text Editor.<byte value="xd"/>
<byte value="xd"/>
It Is Kept In:<byte value="xd"/>
%1</source>
        <translation>Das Protokoll konnte nicht in einem Texteditor geöffnet werden.<byte value="xd"/>
<byte value="xd"/>
Es liegt hier:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The Log File Could Not Be Written.<byte value="xd"/>
<byte value="xd"/>
Practice Goes On, But Its Records Are Lost.<byte value="xd"/>
<byte value="xd"/>
The Log Is Kept In:<byte value="xd"/>
%1</source>
        <translation>Das Protokoll konnte nicht geschrieben werden.<byte value="xd"/>
<byte value="xd"/>
Das Üben geht weiter, aber die Einträge gehen verloren.<byte value="xd"/>
<byte value="xd"/>
Das Protokoll liegt hier:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The Answer History Could Not Be Written.<byte value="xd"/>
<byte value="xd"/>
Practice Goes On, And The Log Keeps Every Answer.<byte value="xd"/>
<byte value="xd"/>
The History Is Kept In:<byte value="xd"/>
%1</source>
        <translation>Der Antwortverlauf konnte nicht gespeichert werden.<byte value="xd"/>
<byte value="xd"/>
Das Üben geht weiter, und das Protokoll behält jede Antwort.<byte value="xd"/>
<byte value="xd"/>
Der Verlauf liegt hier:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Bexo&apos;s Math - Setup Options</source>
        <translation>Bexo&apos;s Math - Optionen</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Largest Answer:</source>
        <translation>Größtes Ergebnis:</translation>
    </message>
    <message>
        <source>Largest Answer To Allow In Addition Mode</source>
        <translation>Größtes erlaubtes Ergebnis beim Addieren</translation>
    </message>
    <message>
        <source>Largest addition answer</source>
        <translation>Größtes Additionsergebnis</translation>
    </message>
    <message>
        <source>Smallest Answer:</source>
        <translation>Kleinstes Ergebnis:</translation>
    </message>
    <message>
        <source>Smallest Answer To Allow In Addition Mode</source>
        <translation>Kleinstes erlaubtes Ergebnis beim Addieren</translation>
    </message>
    <message>
        <source>Smallest addition answer</source>
        <translation>Kleinstes Additionsergebnis</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Highest Number To Subtract</source>
        <translation>Abziehen von Zahlen</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>From: </source>
        <translation>bis: </translation>
    </message>
    <message>
        <source>Largest Number To Subtract From In Subtraction Mode</source>
        <translation>Größte Zahl, von der beim Subtrahieren abgezogen wird</translation>
    </message>
    <message>
        <source>Highest number to subtract from</source>
        <translation>Abziehen von Zahlen bis</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Tables Up To:</source>
        <translation>Reihen bis:</translation>
    </message>
    <message>
        <source>Largest Times Table Problem To Allow In Multiplication Mode</source>
        <translation>Größte erlaubte Einmaleins-Reihe</translation>
    </message>
    <message>
        <source>Times tables up to</source>
        <translation>Einmaleins-Reihen bis</translation>
    </message>
    <message>
        <source>Largest times table problem</source>
        <translation>Größte Malaufgabe</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Highest Number To Divide:</source>
        <translation>Größte Zahl zum Teilen:</translation>
    </message>
    <message>
        <source>Largest Number To Divide In Division Mode</source>
        <translation>Größte Zahl, die beim Dividieren geteilt wird</translation>
    </message>
    <message>
        <source>Highest number to divide</source>
        <translation>Größte Zahl zum Teilen</translation>
    </message>
    <message>
        <source>Note: No Remainders!</source>
        <translation>Hinweis: Kein Rest!</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Problem Count:</source>
        <translation>Aufgaben:</translation>
    </message>
    <message>
        <source>Number Of Problems In A Test</source>
        <translation>Anzahl der Aufgaben in einem Test</translation>
    </message>
    <message>
        <source>Problem count</source>
        <translation>Anzahl Aufgaben</translation>
    </message>
    <message>
        <source>Turn Sound Effects On Or Off</source>
        <translation>Töne ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Mit Tönen</translation>
    </message>
    <message>
        <source>Clear The Log File</source>
        <translation>Das Protokoll leeren</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Information About The Author And Version Of This Software</source>
        <translation>Informationen über den Autor und die Version dieses Programms</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Save Settings And Continue</source>
        <translation>Einstellungen speichern und weiter</translation>
    </message>
    <message>
        <source>Save And Exit</source>
        <translation>Sichern und schließen</translation>
    </message>
    <message>
        <source>(i.e. %1 X %1)</source>
        <translation>(d. h. %1 X %1)</translation>
    </message>
    <message>
        <source>The Settings Were *NOT* Saved.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Die Einstellungen wurden *NICHT* gespeichert.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Clear The Log File?</source>
        <translation>Willst du das Protokoll wirklich leeren?</translation>
    </message>
    <message>
        <source>The Log File Was Cleared</source>
        <translation>Das Protokoll wurde geleert</translation>
    </message>
    <message>
        <source>The Log File Was *NOT* Cleared</source>
        <translation>Das Protokoll wurde *NICHT* geleert</translation>
    </message>
</context>
<context>
    <name>ProblemReader</name>
    <message>
        <source>%1 plus %2</source>
        <extracomment>Read aloud to the child: an addition problem, &quot;7 plus 8&quot;. %1 and %2 are the numbers.</extracomment>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 plus %2 is %3</source>
        <extracomment>Read aloud after a wrong answer: the problem and its right answer, &quot;7 plus 8 is 15&quot;.</extracomment>
        <translation>%1 plus %2 ist %3</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>Read aloud to the child: &quot;15 minus 8&quot;.</extracomment>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <extracomment>Read aloud after a wrong answer: &quot;15 minus 8 is 7&quot;.</extracomment>
        <translation>%1 minus %2 ist %3</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>Read aloud to the child: &quot;7 times 8&quot;.</extracomment>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>%1 times %2 is %3</source>
        <extracomment>Read aloud after a wrong answer: &quot;7 times 8 is 56&quot;.</extracomment>
        <translation>%1 mal %2 ist %3</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>Read aloud to the child: &quot;56 divided by 8&quot;.</extracomment>
        <translation>%1 geteilt durch %2</translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3</source>
        <extracomment>Read aloud after a wrong answer: &quot;56 divided by 8 is 7&quot;.</extracomment>
        <translation>%1 geteilt durch %2 ist %3</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation, as a locale name (es, fr, de): the voice that reads the problems aloud is chosen by it. Not shown.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>The Problems Cannot Be Read Aloud On This Computer.<byte value="xd"/>
<byte value="xd"/>
Practice Goes On Without The Voice. The Voice Comes From The Packages speech-dispatcher And espeak-ng.</source>
        <translation>Die Aufgaben können auf diesem Computer nicht vorgelesen werden.<byte value="xd"/>
<byte value="xd"/>
Das Üben geht ohne Stimme weiter. Die Stimme kommt aus den Paketen speech-dispatcher und espeak-ng.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>The Answer %1 Is Not Correct!</source>
        <translation>Die Antwort %1 stimmt nicht!</translation>
    </message>
    <message>
        <source>You Finished %1 Problems In %2</source>
        <translation>Du hast %1 Aufgaben gerechnet. Zeit: %2</translation>
    </message>
    <message>
        <source>You Got %1 Problem(s) Correct and %2 Wrong.</source>
        <translation>Du hast %1 Aufgabe(n) richtig und %2 falsch.</translation>
    </message>
    <message>
        <source>That Comes Out To %1% Correct.</source>
        <translation>Das sind %1&#xa0;% richtig.</translation>
    </message>
    <message>
        <source>Try Again?</source>
        <translation>Noch einmal?</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>%1 Minute(s) and %2 Second(s).</source>
        <translation>%1 Minute(n) und %2 Sekunde(n).</translation>
    </message>
    <message>
        <source>%1 Second(s).</source>
        <translation>%1 Sekunde(n).</translation>
    </message>
</context>
<context>
    <name>SettingsListing</name>
    <message>
        <source>Please Try Again!</source>
        <translation>Bitte versuch es noch einmal!</translation>
    </message>
    <message>
        <source>The Smallest Addtion Answer Cannot Be Equal To </source>
        <translation>Das kleinste Additionsergebnis darf nicht gleich</translation>
    </message>
    <message>
        <source>Or Greater Than The Largest Addition Answer</source>
        <translation>oder größer als das größte sein.</translation>
    </message>
    <message>
        <source>The Addtion Number Limits Answer Cannot Be Negative </source>
        <translation>Die Grenzen der Addition dürfen nicht negativ</translation>
    </message>
    <message>
        <source>Or Greater Than 999.</source>
        <translation>oder größer als 999 sein.</translation>
    </message>
    <message>
        <source>There Is No Whole Number Between The Smallest And </source>
        <translation>Zwischen dem kleinsten und dem größten</translation>
    </message>
    <message>
        <source>The Largest Addition Answer.</source>
        <translation>Additionsergebnis liegt keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The Largest Number To Subtract From Cannot Be Less Than 1 </source>
        <translation>Die größte Zahl zum Abziehen darf nicht kleiner als 1</translation>
    </message>
    <message>
        <source>The Multiplication Level Cannot Be Less Than 1 </source>
        <translation>Die Einmaleins-Reihe darf nicht kleiner als 1</translation>
    </message>
    <message>
        <source>Or Greater Than 30 (i.e. 30 X 30).</source>
        <translation>oder größer als 30 sein (d. h. 30 X 30).</translation>
    </message>
    <message>
        <source>The Largest Number To Divide Cannot Be Less Than 1 </source>
        <translation>Die größte Zahl zum Teilen darf nicht kleiner als 1</translation>
    </message>
    <message>
        <source>The Number Of Problems Cannot Be Less Than 1 </source>
        <translation>Die Anzahl der Aufgaben darf nicht kleiner als 1</translation>
    </message>
    <message>
        <source>Or Greater Than 32767.</source>
        <translation>oder größer als 32767 sein.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings could not be saved in %1: %2.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>ihr Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>an ihrer Stelle steht ein Ordner</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <translation>in ihren Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>ihre Sperrdatei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>another copy of the program kept it locked</source>
        <translation>eine andere Kopie des Programms hielt sie gesperrt</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>sie konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] cannot be written as a setting</source>
        <translation>„%1“ in [%2] kann nicht als Einstellung gespeichert werden</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Bexo&apos;s Math</source>
        <translation>Über Bexo&apos;s Math</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Version of this program</source>
        <translation>Version dieses Programms</translation>
    </message>
    <message>
        <source>Simple Arithmetic Generation Program</source>
        <translation>Einfaches Rechenprogramm</translation>
    </message>
    <message>
        <source>About The Author</source>
        <translation>Über den Autor</translation>
    </message>
    <message>
        <source>Written by the Bexo&apos;s Math developers</source>
        <translation>Geschrieben vom Bexo&apos;s-Math-Team</translation>
    </message>
    <message>
        <source>Created:  December, 1998</source>
        <translation>Erstellt:  Dezember 1998</translation>
    </message>
    <message>
        <source>EMail:  zizodaved-dev@example.com</source>
        <translation>E-Mail: zizodaved-dev@example.com</translation>
    </message>
    <message>
        <source>Click to open the web page</source>
        <translation>Klicken, um die Webseite zu öffnen</translation>
    </message>
    <message>
        <source>It was written to promote education.</source>
        <translation>Geschrieben, um Bildung zu fördern.</translation>
    </message>
    <message>
        <source>To Bexo From Daddy With Love!</source>
        <translation>Für Bexo, in Liebe von Papa!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the About window</source>
        <translation>Das Info-Fenster schließen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Bexo&apos;s Math: arithmetic practice for children, one sum at a time.</source>
        <translation>Bexo&apos;s Math: Rechenübungen für Kinder, eine Aufgabe nach der anderen.</translation>
    </message>
</context>
</TS>
