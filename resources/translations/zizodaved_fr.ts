<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnswerHistory</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>a folder is in the file&apos;s place</source>
        <translation>un dossier occupe la place du fichier</translation>
    </message>
    <message>
        <source>it cannot be switched to write-ahead logging</source>
        <translation>il ne peut pas passer en journalisation anticipée (WAL)</translation>
    </message>
    <message>
        <source>it was made by a newer version of the program (schema version %1, this one knows up to %2); it is left as it is</source>
        <translation>il a été créé par une version plus récente du programme (version de schéma %1, celle-ci connaît jusqu&apos;à la %2)&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>its schema version %1 is not one this program made; it is left as it is</source>
        <translation>sa version de schéma %1 ne vient pas de ce programme&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>it holds tables this program did not make; it is left as it is</source>
        <translation>il contient des tables que ce programme n&apos;a pas créées&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>il n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>a test needs the time it started</source>
        <translation>une série a besoin de son heure de début</translation>
    </message>
    <message>
        <source>an answer needs the times it was shown and checked</source>
        <translation>une réponse a besoin des heures où elle a été montrée et vérifiée</translation>
    </message>
    <message>
        <source>a test needs the time it ended</source>
        <translation>une série a besoin de son heure de fin</translation>
    </message>
    <message>
        <source>there is no unfinished test %1 in it</source>
        <translation>il ne contient aucune série %1 non terminée</translation>
    </message>
    <message>
        <source>The answer history %1 cannot be used: %2.</source>
        <translation>L&apos;historique des réponses %1 ne peut pas être utilisé&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ClassCourier</name>
    <message>
        <source>The class server settings in %1 do not work: %2. Answers are kept on this computer and sent once they work.</source>
        <translation>Les réglages du serveur de la classe dans %1 ne fonctionnent pas&#xa0;: %2. Les réponses sont gardées sur cet ordinateur et envoyées dès qu&apos;ils fonctionnent.</translation>
    </message>
</context>
<context>
    <name>ClassServerConfig</name>
    <message>
        <source>The class server settings in %1 cannot be used: %2. Answers are kept on this computer.</source>
        <translation>Les réglages du serveur de la classe dans %1 ne peuvent pas être utilisés&#xa0;: %2. Les réponses sont gardées sur cet ordinateur.</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>ce n&apos;est pas un fichier de réglages</translation>
    </message>
    <message>
        <source>[ClassServer] lacks %1</source>
        <extracomment>[ClassServer] and the names of the missing keys are written as in the settings file.</extracomment>
        <translation>il manque %1 dans [ClassServer]</translation>
    </message>
    <message>
        <source>the port %1 is not a port number</source>
        <translation>le port %1 n&apos;est pas un numéro de port</translation>
    </message>
    <message>
        <source>the certificate authority&apos;s path holds a semicolon</source>
        <translation>le chemin de l&apos;autorité de certification contient un point-virgule</translation>
    </message>
    <message>
        <source>the certificate authority %1 cannot be read</source>
        <translation>l&apos;autorité de certification %1 ne peut pas être lue</translation>
    </message>
    <message>
        <source>the password file %1 cannot be read (%2)</source>
        <translation>le fichier de mot de passe %1 ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>the password file %1 holds no password</source>
        <translation>le fichier de mot de passe %1 ne contient aucun mot de passe</translation>
    </message>
</context>
<context>
    <name>MathForm</name>
    <message>
        <source>The problem to answer and its number in the test</source>
        <translation>Le calcul à faire et son numéro dans la série</translation>
    </message>
    <message>
        <source>The first number of the problem</source>
        <translation>Le premier nombre du calcul</translation>
    </message>
    <message>
        <source>The operation: plus, minus, times (X) or divided by (/)</source>
        <translation>L&apos;opération&#xa0;: plus, moins, fois (X) ou divisé par (/)</translation>
    </message>
    <message>
        <source>The second number of the problem</source>
        <translation>Le deuxième nombre du calcul</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égale</translation>
    </message>
    <message>
        <source>Type Your Answer Here, And Press Check It!</source>
        <translation>Écris ta réponse ici, puis appuie sur Vérifier&#xa0;!</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Press Here To Check Your Answer</source>
        <translation>Appuie ici pour vérifier ta réponse</translation>
    </message>
    <message>
        <source>Check It!</source>
        <translation>Vérifier&#xa0;!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>How many answers of this test were right and wrong</source>
        <translation>Combien de réponses de cette série sont justes et fausses</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Bons&#xa0;:</translation>
    </message>
    <message>
        <source>Caption of the count of right answers</source>
        <translation>Titre du nombre de bonnes réponses</translation>
    </message>
    <message>
        <source>Number of Problems You&apos;ve Gotten Correct!</source>
        <translation>Nombre de calculs que tu as réussis&#xa0;!</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Faux&#xa0;:</translation>
    </message>
    <message>
        <source>Caption of the count of wrong answers</source>
        <translation>Titre du nombre de réponses fausses</translation>
    </message>
    <message>
        <source>Number of Problems You&apos;ve Gotten Wrong</source>
        <translation>Nombre de calculs ratés</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Buttons that change the kind of problems and start a new test</source>
        <translation>Boutons qui changent le type de calculs et commencent une nouvelle série</translation>
    </message>
    <message>
        <source>Addition Mode</source>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction Mode</source>
        <translation>Soustractions</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication Mode</source>
        <translation>Multiplications</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division Mode</source>
        <translation>Divisions</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Change How This Program Works</source>
        <translation>Changer le fonctionnement du programme</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Open the activity log in a text editor</source>
        <translation>Ouvrir le journal d&apos;activité dans un éditeur de texte</translation>
    </message>
    <message>
        <source>Please Enter Your Name:</source>
        <translation>Écris ton prénom&#xa0;:</translation>
    </message>
    <message>
        <source>%1 - Current User: %2</source>
        <translation>%1 - Utilisateur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Problem Number %1 Of %2</source>
        <translation>Calcul %1 sur %2</translation>
    </message>
    <message>
        <source>Your answer to %1 %2 %3</source>
        <translation>Ta réponse à %1 %2 %3</translation>
    </message>
    <message>
        <source>Please Enter An Answer!</source>
        <translation>Écris une réponse&#xa0;!</translation>
    </message>
    <message>
        <source>%1 Results</source>
        <translation>%1 - Résultats</translation>
    </message>
    <message>
        <source>The Log File Could Not Be Opened In A Text Editor.<byte value="xd"/>
<byte value="xd"/>
It Is Kept In:<byte value="xd"/>
%1</source>
        <translation>Le journal n&apos;a pas pu être ouvert dans un éditeur de texte.<byte value="xd"/>
<byte value="xd"/>
Il se trouve ici&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The Log File Could Not Be Written.<byte value="xd"/>
<byte value="xd"/>
Practice Goes On, But Its Records Are Lost.<byte value="xd"/>
<byte value="xd"/>
The Log Is Kept In:<byte value="xd"/>
%1</source>
        <translation>Le journal n&apos;a pas pu être écrit.<byte value="xd"/>
<byte value="xd"/>
L&apos;entraînement continue, mais ses notes sont perdues.<byte value="xd"/>
<byte value="xd"/>
Le journal se trouve ici&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The Answer History Could Not Be Written.<byte value="xd"/>
<byte value="xd"/>
Practice Goes On, And The Log Keeps Every Answer.<byte value="xd"/>
<byte value="xd"/>
The History Is Kept In:<byte value="xd"/>
%1</source>
        <translation>L&apos;historique des réponses n&apos;a pas pu être écrit.<byte value="xd"/>
<byte value="xd"/>
L&apos;entraînement continue, et le journal garde toutes les réponses.<byte value="xd"/>
<byte value="xd"/>
L&apos;historique se trouve ici&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Bexo&apos;s Math - Setup Options</source>
        <translation>Bexo&apos;s Math - Réglages</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Largest Answer:</source>
        <translation>Résultat maxi&#xa0;:</translation>
    </message>
    <message>
        <source>Largest Answer To Allow In Addition Mode</source>
        <translation>Le plus grand résultat permis en addition</translation>
    </message>
    <message>
        <source>Largest addition answer</source>
        <translation>Plus grand résultat d&apos;addition</translation>
    </message>
    <message>
        <source>Smallest Answer:</source>
        <translation>Résultat mini&#xa0;:</translation>
    </message>
    <message>
        <source>Smallest Answer To Allow In Addition Mode</source>
        <translation>Le plus petit résultat permis en addition</translation>
    </message>
    <message>
        <source>Smallest addition answer</source>
        <translation>Plus petit résultat d&apos;addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Highest Number To Subtract</source>
        <translation>Plus grand nombre</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>initial&#xa0;:</translation>
    </message>
    <message>
        <source>From: </source>
        <translation>initial&#xa0;: </translation>
    </message>
    <message>
        <source>Largest Number To Subtract From In Subtraction Mode</source>
        <translation>Le plus grand nombre duquel on soustrait en soustraction</translation>
    </message>
    <message>
        <source>Highest number to subtract from</source>
        <translation>Plus grand nombre de départ</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Tables Up To:</source>
        <translation>Tables jusqu&apos;à&#xa0;:</translation>
    </message>
    <message>
        <source>Largest Times Table Problem To Allow In Multiplication Mode</source>
        <translation>La plus grande table de multiplication permise</translation>
    </message>
    <message>
        <source>Times tables up to</source>
        <translation>Tables de multiplication jusqu&apos;à</translation>
    </message>
    <message>
        <source>Largest times table problem</source>
        <translation>Plus grande multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Highest Number To Divide:</source>
        <translation>Plus grand nombre à diviser&#xa0;:</translation>
    </message>
    <message>
        <source>Largest Number To Divide In Division Mode</source>
        <translation>Le plus grand nombre à diviser en division</translation>
    </message>
    <message>
        <source>Highest number to divide</source>
        <translation>Plus grand nombre à diviser</translation>
    </message>
    <message>
        <source>Note: No Remainders!</source>
        <translation>Note&#xa0;: sans reste&#xa0;!</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Problem Count:</source>
        <translation>Calculs&#xa0;:</translation>
    </message>
    <message>
        <source>Number Of Problems In A Test</source>
        <translation>Nombre de calculs dans une série</translation>
    </message>
    <message>
        <source>Problem count</source>
        <translation>Nombre de calculs</translation>
    </message>
    <message>
        <source>Turn Sound Effects On Or Off</source>
        <translation>Activer ou couper les sons</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Avec les sons</translation>
    </message>
    <message>
        <source>Clear The Log File</source>
        <translation>Vider le journal</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Vider le journal</translation>
    </message>
    <message>
        <source>Information About The Author And Version Of This Software</source>
        <translation>Informations sur l&apos;auteur et la version de ce logiciel</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>Save Settings And Continue</source>
        <translation>Enregistrer les réglages et continuer</translation>
    </message>
    <message>
        <source>Save And Exit</source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message>
        <source>(i.e. %1 X %1)</source>
        <translation>(c.-à-d. %1 X %1)</translation>
    </message>
    <message>
        <source>The Settings Were *NOT* Saved.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Les réglages n&apos;ont *PAS* été enregistrés.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Clear The Log File?</source>
        <translation>Veux-tu vraiment vider le journal&#xa0;?</translation>
    </message>
    <message>
        <source>The Log File Was Cleared</source>
        <translation>Le journal a été vidé</translation>
    </message>
    <message>
        <source>The Log File Was *NOT* Cleared</source>
        <translation>Le journal n&apos;a *PAS* été vidé</translation>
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
        <translation>%1 plus %2 égale %3</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>Read aloud to the child: &quot;15 minus 8&quot;.</extracomment>
        <translation>%1 moins %2</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <extracomment>Read aloud after a wrong answer: &quot;15 minus 8 is 7&quot;.</extracomment>
        <translation>%1 moins %2 égale %3</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>Read aloud to the child: &quot;7 times 8&quot;.</extracomment>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>%1 times %2 is %3</source>
        <extracomment>Read aloud after a wrong answer: &quot;7 times 8 is 56&quot;.</extracomment>
        <translation>%1 fois %2 égale %3</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>Read aloud to the child: &quot;56 divided by 8&quot;.</extracomment>
        <translation>%1 divisé par %2</translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3</source>
        <extracomment>Read aloud after a wrong answer: &quot;56 divided by 8 is 7&quot;.</extracomment>
        <translation>%1 divisé par %2 égale %3</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation, as a locale name (es, fr, de): the voice that reads the problems aloud is chosen by it. Not shown.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>The Problems Cannot Be Read Aloud On This Computer.<byte value="xd"/>
<byte value="xd"/>
Practice Goes On Without The Voice. The Voice Comes From The Packages speech-dispatcher And espeak-ng.</source>
        <translation>Les calculs ne peuvent pas être lus à voix haute sur cet ordinateur.<byte value="xd"/>
<byte value="xd"/>
L&apos;entraînement continue sans la voix. La voix vient des paquets speech-dispatcher et espeak-ng.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>The Answer %1 Is Not Correct!</source>
        <translation>La réponse %1 n&apos;est pas juste&#xa0;!</translation>
    </message>
    <message>
        <source>You Finished %1 Problems In %2</source>
        <translation>Tu as fait %1 calculs en %2</translation>
    </message>
    <message>
        <source>You Got %1 Problem(s) Correct and %2 Wrong.</source>
        <translation>Tu as %1 calcul(s) juste(s) et %2 faux.</translation>
    </message>
    <message>
        <source>That Comes Out To %1% Correct.</source>
        <translation>Cela fait %1&#xa0;% de bonnes réponses.</translation>
    </message>
    <message>
        <source>Try Again?</source>
        <translation>On recommence&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>%1 Minute(s) and %2 Second(s).</source>
        <translation>%1 minute(s) et %2 seconde(s).</translation>
    </message>
    <message>
        <source>%1 Second(s).</source>
        <translation>%1 seconde(s).</translation>
    </message>
</context>
<context>
    <name>SettingsListing</name>
    <message>
        <source>Please Try Again!</source>
        <translation>Essaie encore&#xa0;!</translation>
    </message>
    <message>
        <source>The Smallest Addtion Answer Cannot Be Equal To </source>
        <translation>Le plus petit résultat d&apos;addition ne peut pas être égal</translation>
    </message>
    <message>
        <source>Or Greater Than The Largest Addition Answer</source>
        <translation>ni supérieur au plus grand résultat.</translation>
    </message>
    <message>
        <source>The Addtion Number Limits Answer Cannot Be Negative </source>
        <translation>Aucune limite de l&apos;addition ne peut être négative</translation>
    </message>
    <message>
        <source>Or Greater Than 999.</source>
        <translation>ni dépasser 999.</translation>
    </message>
    <message>
        <source>There Is No Whole Number Between The Smallest And </source>
        <translation>Il n&apos;y a aucun nombre entier entre le plus petit</translation>
    </message>
    <message>
        <source>The Largest Addition Answer.</source>
        <translation>et le plus grand résultat d&apos;addition.</translation>
    </message>
    <message>
        <source>The Largest Number To Subtract From Cannot Be Less Than 1 </source>
        <translation>Le plus grand nombre de départ ne peut pas être inférieur à 1</translation>
    </message>
    <message>
        <source>The Multiplication Level Cannot Be Less Than 1 </source>
        <translation>La table de multiplication ne peut pas être inférieure à 1</translation>
    </message>
    <message>
        <source>Or Greater Than 30 (i.e. 30 X 30).</source>
        <translation>ni supérieure à 30 (c.-à-d. 30 X 30).</translation>
    </message>
    <message>
        <source>The Largest Number To Divide Cannot Be Less Than 1 </source>
        <translation>Le plus grand nombre à diviser ne peut pas être inférieur à 1</translation>
    </message>
    <message>
        <source>The Number Of Problems Cannot Be Less Than 1 </source>
        <translation>Le nombre de calculs ne peut pas être inférieur à 1</translation>
    </message>
    <message>
        <source>Or Greater Than 32767.</source>
        <translation>ni dépasser 32767.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings could not be saved in %1: %2.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>son dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>un dossier occupe sa place</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <translation>son dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>son fichier de verrou n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>another copy of the program kept it locked</source>
        <translation>une autre copie du programme le gardait verrouillé</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>il n&apos;a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] cannot be written as a setting</source>
        <translation>«&#xa0;%1&#xa0;» dans [%2] ne peut pas être enregistré comme réglage</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Bexo&apos;s Math</source>
        <translation>À propos de Bexo&apos;s Math</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Version of this program</source>
        <translation>Version de ce programme</translation>
    </message>
    <message>
        <source>Simple Arithmetic Generation Program</source>
        <translation>Programme simple de calcul</translation>
    </message>
    <message>
        <source>About The Author</source>
        <translation>À propos de l&apos;auteur</translation>
    </message>
    <message>
        <source>Written by the Bexo&apos;s Math developers</source>
        <translation>Écrit par l&apos;équipe de Bexo&apos;s Math</translation>
    </message>
    <message>
        <source>Created:  December, 1998</source>
        <translation>Créé&#xa0;:  décembre 1998</translation>
    </message>
    <message>
        <source>EMail:  zizodaved-dev@example.com</source>
        <translation>E-mail: zizodaved-dev@example.com</translation>
    </message>
    <message>
        <source>Click to open the web page</source>
        <translation>Clique pour ouvrir la page web</translation>
    </message>
    <message>
        <source>It was written to promote education.</source>
        <translation>Écrit pour servir l&apos;éducation.</translation>
    </message>
    <message>
        <source>To Bexo From Daddy With Love!</source>
        <translation>À Bexo, de papa, avec amour&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the About window</source>
        <translation>Fermer la fenêtre À propos</translation>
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
        <translation>Bexo&apos;s Math&#xa0;: du calcul pour les enfants, une opération à la fois.</translation>
    </message>
</context>
</TS>
