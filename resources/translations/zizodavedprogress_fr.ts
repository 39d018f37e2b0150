<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ClassExport</name>
    <message>
        <source>no new fluent facts in two weeks</source>
        <translation>aucun nouveau fait maîtrisé en deux semaines</translation>
    </message>
    <message>
        <source>fewer right answers than the week before</source>
        <translation>moins de bonnes réponses que la semaine d&apos;avant</translation>
    </message>
    <message>
        <source>Bexo&apos;s Math: class %1</source>
        <translation>Bexo&apos;s Math : classe %1</translation>
    </message>
    <message>
        <source>Fact grids: %1</source>
        <translation>Grilles des faits : %1</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Tests this week</source>
        <translation>Tests cette semaine</translation>
    </message>
    <message>
        <source>Right this week</source>
        <translation>Justes cette semaine</translation>
    </message>
    <message>
        <source>Right the week before</source>
        <translation>Justes la semaine d&apos;avant</translation>
    </message>
    <message>
        <source>Fluent facts</source>
        <translation>Faits maîtrisés</translation>
    </message>
    <message>
        <source>Two weeks earlier</source>
        <translation>Deux semaines plus tôt</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>A besoin d&apos;aide</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Faits</translation>
    </message>
    <message>
        <source>Each cell: the percentage of the children who practised the mode that are fluent in the fact.</source>
        <translation>Chaque case : le pourcentage des enfants ayant pratiqué l&apos;opération qui maîtrisent le fait.</translation>
    </message>
    <message>
        <source>Rows: %1. Columns: %2. Children: %3.</source>
        <translation>Lignes : %1. Colonnes : %2. Enfants : %3.</translation>
    </message>
</context>
<context>
    <name>ClassFactGridModel</name>
    <message>
        <source>%1: %2 of %3 children fluent (%4 tried it)</source>
        <translation>%1 : %2 enfants sur %3 le maîtrisent (%4 l&apos;ont essayé)</translation>
    </message>
</context>
<context>
    <name>ClassLoginDialog</name>
    <message>
        <source>Open a Class</source>
        <translation>Ouvrir une classe</translation>
    </message>
    <message>
        <source>The class server your school&apos;s administrator set up, and your teacher&apos;s role on it.</source>
        <translation>Le serveur de classe mis en place par l&apos;administrateur de votre école, et votre rôle d&apos;enseignant sur ce serveur.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur :</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort :</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de données :</translation>
    </message>
    <message>
        <source>&amp;Teacher&apos;s role:</source>
        <translation>&amp;Rôle d&apos;enseignant :</translation>
    </message>
    <message>
        <source>&amp;Certificate authority file:</source>
        <translation>Fichier de l&apos;&amp;autorité de certification :</translation>
    </message>
    <message>
        <source>none: the connection is not checked</source>
        <translation>aucun : la connexion n&apos;est pas vérifiée</translation>
    </message>
    <message>
        <source>Password &amp;file:</source>
        <translation>&amp;Fichier du mot de passe :</translation>
    </message>
    <message>
        <source>none: type the password below</source>
        <translation>aucun : tapez le mot de passe ci-dessous</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Type the password, or name a file that holds it.</source>
        <translation>Tapez le mot de passe, ou indiquez un fichier qui le contient.</translation>
    </message>
</context>
<context>
    <name>ClassReader</name>
    <message>
        <source>This computer cannot talk to PostgreSQL servers: Qt&apos;s PostgreSQL driver (package libqt6sql6-psql) is not installed.</source>
        <translation>Cet ordinateur ne peut pas parler aux serveurs PostgreSQL : le pilote PostgreSQL de Qt (paquet libqt6sql6-psql) n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The class server %1 refused the role %2 with this password. Check the role and the password.</source>
        <translation>Le serveur de classe %1 a refusé le rôle %2 avec ce mot de passe. Vérifiez le rôle et le mot de passe.</translation>
    </message>
    <message>
        <source>The class server %1 cannot be found. Check the server&apos;s name.</source>
        <translation>Le serveur de classe %1 est introuvable. Vérifiez le nom du serveur.</translation>
    </message>
    <message>
        <source>The class server %1 has no database %2.</source>
        <translation>Le serveur de classe %1 n&apos;a pas de base de données %2.</translation>
    </message>
    <message>
        <source>The class server %1 does not let this computer in as %2 (its administrator decides which computers may connect).</source>
        <translation>Le serveur de classe %1 n&apos;accepte pas cet ordinateur en tant que %2 (son administrateur décide quels ordinateurs peuvent se connecter).</translation>
    </message>
    <message>
        <source>The class server %1 does not answer. Check the server&apos;s name and port, or try again later.</source>
        <translation>Le serveur de classe %1 ne répond pas. Vérifiez le nom et le port du serveur, ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>The class server %1 could not be reached: %2</source>
        <translation>Le serveur de classe %1 est injoignable : %2</translation>
    </message>
    <message>
        <source>%1 could not be read from the class server: %2</source>
        <translation>Impossible de lire %1 sur le serveur de classe : %2</translation>
    </message>
    <message>
        <source>The classes</source>
        <translation>les classes</translation>
    </message>
    <message>
        <source>The role %1 may not read classes on this server: it is not one of its teachers.</source>
        <translation>Le rôle %1 ne peut pas lire de classes sur ce serveur : ce n&apos;est pas l&apos;un de ses enseignants.</translation>
    </message>
    <message>
        <source>The class %1</source>
        <translation>la classe %1</translation>
    </message>
    <message>
        <source>The tests of %1</source>
        <translation>les tests de %1</translation>
    </message>
    <message>
        <source>The class server %1 could not be trusted: its certificate is made out for another name than %2. Check the server&apos;s name.</source>
        <translation>Le serveur de classe %1 n&apos;est pas digne de confiance : son certificat est établi pour un autre nom que %2. Vérifiez le nom du serveur.</translation>
    </message>
    <message>
        <source>The class server %1 could not be trusted: its certificate has expired or was not signed by the certificate authority %2.</source>
        <translation>Le serveur de classe %1 n&apos;est pas digne de confiance : son certificat a expiré ou n&apos;a pas été signé par l&apos;autorité de certification %2.</translation>
    </message>
    <message>
        <source>The class server %1 could not set up a secure connection: %2</source>
        <translation>Le serveur de classe %1 n&apos;a pas pu établir de connexion sécurisée : %2</translation>
    </message>
</context>
<context>
    <name>ClassServerLogin</name>
    <message>
        <source>Name the class server.</source>
        <translation>Indiquez le serveur de classe.</translation>
    </message>
    <message>
        <source>Name the teacher&apos;s role on the class server.</source>
        <translation>Indiquez le rôle d&apos;enseignant sur le serveur de classe.</translation>
    </message>
    <message>
        <source>Name the class server&apos;s database.</source>
        <translation>Indiquez la base de données du serveur de classe.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Le port doit être un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>The certificate authority&apos;s file name must not hold a semicolon.</source>
        <translation>Le nom du fichier de l&apos;autorité de certification ne doit pas contenir de point-virgule.</translation>
    </message>
    <message>
        <source>The certificate authority %1 cannot be read.</source>
        <translation>L&apos;autorité de certification %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The password file %1 does not exist.</source>
        <translation>Le fichier du mot de passe %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The password file %1 can be read by other users. Make it readable by you alone (chmod 600) or type the password instead.</source>
        <translation>D&apos;autres utilisateurs peuvent lire le fichier du mot de passe %1. Rendez-le lisible par vous seul (chmod 600) ou tapez le mot de passe.</translation>
    </message>
    <message>
        <source>The password file %1 cannot be read: %2.</source>
        <translation>Le fichier du mot de passe %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>The password file %1 holds no password.</source>
        <translation>Le fichier du mot de passe %1 ne contient aucun mot de passe.</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Bexo&apos;s Math Progress: Class</source>
        <translation>Progrès Bexo&apos;s Math : classe</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>C&amp;lasse :</translation>
    </message>
    <message>
        <source>&amp;Fact grids:</source>
        <translation>&amp;Grilles des faits :</translation>
    </message>
    <message>
        <source>C&amp;onnect...</source>
        <translation>Se c&amp;onnecter...</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Children of the class</source>
        <translation>Enfants de la classe</translation>
    </message>
    <message>
        <source>This week: today and the 6 days before. Fluent facts: in the tests of the fact grids&apos; period. Double-click a child to see the child&apos;s own views.</source>
        <translation>Cette semaine : aujourd&apos;hui et les 6 jours d&apos;avant. Faits maîtrisés : dans les tests de la période des grilles. Double-cliquez sur un enfant pour voir ses propres vues.</translation>
    </message>
    <message>
        <source>Class facts</source>
        <translation>Faits de la classe</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Opération :</translation>
    </message>
    <message>
        <source>Class fact grid</source>
        <translation>Grille des faits de la classe</translation>
    </message>
    <message>
        <source>Who needs help</source>
        <translation>Qui a besoin d&apos;aide</translation>
    </message>
    <message>
        <source>Children who need help</source>
        <translation>Enfants qui ont besoin d&apos;aide</translation>
    </message>
    <message>
        <source>One child</source>
        <translation>Un enfant</translation>
    </message>
    <message>
        <source>C&amp;hild:</source>
        <translation>&amp;Enfant :</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Tendances</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Faits</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Fact grid</source>
        <translation>Grille des faits</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Connect to a Class Server...</source>
        <translation>Se &amp;connecter à un serveur de classe...</translation>
    </message>
    <message>
        <source>Export Class as &amp;CSV...</source>
        <translation>Exporter la classe en &amp;CSV...</translation>
    </message>
    <message>
        <source>Export Class Report as &amp;PDF...</source>
        <translation>Exporter le rapport de la classe en &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Read Again</source>
        <translation>&amp;Relire</translation>
    </message>
    <message>
        <source>%1 % or more of the children fluent</source>
        <translation>%1 % ou plus des enfants le maîtrisent</translation>
    </message>
    <message>
        <source>%1 % or more</source>
        <translation>%1 % ou plus</translation>
    </message>
    <message>
        <source>fewer</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>no child tried it</source>
        <translation>aucun enfant ne l&apos;a essayé</translation>
    </message>
    <message>
        <source>Each cell: the percentage of the children who practised the mode that are fluent in the fact.</source>
        <translation>Chaque case : le pourcentage des enfants ayant pratiqué l&apos;opération qui maîtrisent le fait.</translation>
    </message>
    <message>
        <source>A child needs help who has no more fluent facts than two weeks earlier (unless every fact met is fluent), or whose percentage right this week is %1 points or more below the week before&apos;s, with at least %2 answers in each week.</source>
        <translation>A besoin d&apos;aide l&apos;enfant qui ne maîtrise pas plus de faits que deux semaines plus tôt (sauf s&apos;il maîtrise tous ceux rencontrés), ou dont le pourcentage de bonnes réponses de cette semaine est inférieur de %1 points ou plus à celui de la semaine d&apos;avant, avec au moins %2 réponses chaque semaine.</translation>
    </message>
    <message>
        <source>Reading from the class server</source>
        <translation>Lecture sur le serveur de classe</translation>
    </message>
    <message>
        <source>The role %1 has no class on the class server %2.</source>
        <translation>Le rôle %1 n&apos;a aucune classe sur le serveur de classe %2.</translation>
    </message>
    <message>
        <source>Connect to the class server to see a class.</source>
        <translation>Connectez-vous au serveur de classe pour voir une classe.</translation>
    </message>
    <message>
        <source>Connecting to the class server %1...</source>
        <translation>Connexion au serveur de classe %1...</translation>
    </message>
    <message>
        <source>Bexo&apos;s Math Progress: class %1</source>
        <translation>Progrès Bexo&apos;s Math : classe %1</translation>
    </message>
    <message>
        <source>Nobody: every child is getting on.</source>
        <translation>Personne : tous les enfants progressent.</translation>
    </message>
    <message>
        <source>No answers from the class %1 on the class server yet.</source>
        <translation>Pas encore de réponses de la classe %1 sur le serveur de classe.</translation>
    </message>
    <message numerus="yes">
        <source>Class %1: %n child(ren)</source>
        <translation>
            <numerusform>Classe %1 : %n enfant</numerusform>
            <numerusform>Classe %1 : %n enfants</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows: %1. Columns: %2. Children: %3.</source>
        <translation>Lignes : %1. Colonnes : %2. Enfants : %3.</translation>
    </message>
    <message>
        <source>all tests recorded</source>
        <translation>tous les tests enregistrés</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, du %2 au %3</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>Export Class as CSV</source>
        <translation>Exporter la classe en CSV</translation>
    </message>
    <message>
        <source>children</source>
        <translation>enfants</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré : %2.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Export Class Report as PDF</source>
        <translation>Exporter le rapport de la classe en PDF</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Bexo&apos;s Math: class %1</source>
        <translation>Bexo&apos;s Math : classe %1</translation>
    </message>
    <message>
        <source>The report %1 could not be saved: %2.</source>
        <translation>Le rapport %1 n&apos;a pas pu être enregistré : %2.</translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>(no mode)</source>
        <translation>(sans mode)</translation>
    </message>
    <message>
        <source>%1 Minute(s) and %2 Second(s).</source>
        <translation>%1 minute(s) et %2 seconde(s).</translation>
    </message>
    <message>
        <source>%1 Second(s).</source>
        <translation>%1 seconde(s).</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>pas terminé</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Median seconds per answer</source>
        <translation>Secondes par réponse (médiane)</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>aucune réponse</translation>
    </message>
    <message>
        <source> (restarted)</source>
        <translation> (recommencée)</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Weak facts first</source>
        <translation>Calculs difficiles d&apos;abord</translation>
    </message>
</context>
<context>
    <name>FactGrid</name>
    <message>
        <source>right %1 s</source>
        <translation>juste %1 s</translation>
    </message>
    <message>
        <source>wrong %1 s</source>
        <translation>faux %1 s</translation>
    </message>
    <message>
        <source>first number</source>
        <translation>premier nombre</translation>
    </message>
    <message>
        <source>number subtracted from</source>
        <translation>nombre de départ</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>diviseur</translation>
    </message>
    <message>
        <source>second number</source>
        <translation>deuxième nombre</translation>
    </message>
    <message>
        <source>number subtracted</source>
        <translation>nombre soustrait</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>quotient</translation>
    </message>
    <message>
        <source>, last %1 try: </source>
        <translation>, %1 dernier essai&#xa0;: </translation>
    </message>
    <message>
        <source>, last %1 tries: </source>
        <translation>, %1 derniers essais&#xa0;: </translation>
    </message>
    <message>
        <source>%1 tries, the last %2:</source>
        <translation>%1 essais, les %2 derniers&#xa0;:</translation>
    </message>
    <message>
        <source> (typed %1)</source>
        <translation> (tapé %1)</translation>
    </message>
</context>
<context>
    <name>Fluency</name>
    <message>
        <source>fluent</source>
        <translation>maîtrisé</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>needs practice</source>
        <translation>à travailler</translation>
    </message>
    <message>
        <source>not yet met</source>
        <translation>pas encore vu</translation>
    </message>
    <message>
        <source>Learning: right in the last try, not yet fluent</source>
        <translation>En cours&#xa0;: juste au dernier essai, pas encore maîtrisé</translation>
    </message>
    <message>
        <source>Needs practice: wrong in the last try</source>
        <translation>À travailler&#xa0;: faux au dernier essai</translation>
    </message>
    <message>
        <source>Not yet met</source>
        <translation>Pas encore vu</translation>
    </message>
    <message>
        <source>Fluent: right within %1 seconds in at least %2 of the last %3 tries</source>
        <translation>Maîtrisé&#xa0;: juste en %1 secondes au plus dans au moins %2 des %3 derniers essais</translation>
    </message>
</context>
<context>
    <name>HistoryReader</name>
    <message>
        <source>No answers recorded yet.</source>
        <translation>Aucune réponse enregistrée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>it was written by a newer version of Bexo&apos;s Math (history version %1; this program reads version %2)</source>
        <translation>il a été écrit par une version plus récente de Bexo&apos;s Math (version d&apos;historique %1&#xa0;; ce programme lit la version %2)</translation>
    </message>
    <message>
        <source>The answer history %1 cannot be read: %2.</source>
        <translation>L&apos;historique des réponses %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Periods</name>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
</context>
<context>
    <name>ProgressExport</name>
    <message>
        <source>Bexo&apos;s Math Progress: %1</source>
        <translation>Progrès dans Bexo&apos;s Math&#xa0;: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Période&#xa0;: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>No tests in this period.</source>
        <translation>Aucune série pendant cette période.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Percentage right</source>
        <translation>Pourcentage juste</translation>
    </message>
    <message>
        <source>Median seconds per answer</source>
        <translation>Secondes par réponse (médiane)</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Maîtrisés</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Needs practice</source>
        <translation>À travailler</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Rows: %1. Columns: %2.</source>
        <translation>Lignes&#xa0;: %1. Colonnes&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Bexo&apos;s Math Progress</source>
        <translation>Progrès dans Bexo&apos;s Math</translation>
    </message>
    <message>
        <source>No answers recorded yet.</source>
        <translation>Aucune réponse enregistrée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>&amp;Child:</source>
        <translation>&amp;Enfant&#xa0;:</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période&#xa0;:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Séries</translation>
    </message>
    <message>
        <source>No tests in this period.</source>
        <translation>Aucune série pendant cette période.</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>T&amp;rends</source>
        <translation>É&amp;volution</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Évolution</translation>
    </message>
    <message>
        <source>F&amp;acts</source>
        <translation>&amp;Calculs</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Mode of the fact grid</source>
        <translation>Mode de la grille des calculs</translation>
    </message>
    <message>
        <source>No facts met in this period.</source>
        <translation>Aucun calcul pendant cette période.</translation>
    </message>
    <message>
        <source>Fact grid</source>
        <translation>Grille des calculs</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Export &amp;Tests as CSV...</source>
        <translation>Exporter les &amp;séries en CSV...</translation>
    </message>
    <message>
        <source>Export &amp;Answers as CSV...</source>
        <translation>Exporter les &amp;réponses en CSV...</translation>
    </message>
    <message>
        <source>Export Report as P&amp;DF...</source>
        <translation>Exporter le rapport en P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Print Report...</source>
        <translation>&amp;Imprimer le rapport...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <translation>&amp;Calculs</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>

Bexo&apos;s Math keeps every answer in %1. This window fills in by itself once the first answer is checked.</source>
        <translation>

Bexo&apos;s Math garde chaque réponse dans %1. Cette fenêtre se remplit toute seule dès que la première réponse est vérifiée.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n test(s)</source>
        <translation>
            <numerusform>%1&#xa0;: %n série</numerusform>
            <numerusform>%1&#xa0;: %n séries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n answer(s)</source>
        <translation>
            <numerusform>, %n réponse</numerusform>
            <numerusform>, %n réponses</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows: %1. Columns: %2.</source>
        <translation>Lignes&#xa0;: %1. Colonnes&#xa0;: %2.</translation>
    </message>
    <message>
        <source>all tests recorded</source>
        <translation>toutes les séries enregistrées</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, du %2 au %3</translation>
    </message>
    <message>
        <source>Export Answers as CSV</source>
        <translation>Exporter les réponses en CSV</translation>
    </message>
    <message>
        <source>Export Tests as CSV</source>
        <translation>Exporter les séries en CSV</translation>
    </message>
    <message>
        <source>answers</source>
        <translation>réponses</translation>
    </message>
    <message>
        <source>tests</source>
        <translation>séries</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Export Report as PDF</source>
        <translation>Exporter le rapport en PDF</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>progrès</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Bexo&apos;s Math Progress: %1</source>
        <translation>Progrès dans Bexo&apos;s Math&#xa0;: %1</translation>
    </message>
    <message>
        <source>The report %1 could not be saved: %2.</source>
        <translation>Le rapport %1 n&apos;a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Sent the report to %1</source>
        <translation>Rapport envoyé à %1</translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n test(s)</source>
        <translation>
            <numerusform>Non pris en compte&#xa0;: %n série</numerusform>
            <numerusform>Non pris en compte&#xa0;: %n séries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n answer(s) with impossible values (a damaged or hand-edited history).</source>
        <translation>
            <numerusform> et %n réponse aux valeurs impossibles (un historique abîmé ou modifié à la main).</numerusform>
            <numerusform> et %n réponses aux valeurs impossibles (un historique abîmé ou modifié à la main).</numerusform>
        </translation>
    </message>
    <message>
        <source>Read each problem a&amp;loud</source>
        <translation>&amp;Lire chaque calcul à voix haute</translation>
    </message>
    <message>
        <source>The practice program says each problem aloud as it appears, and the right answer after a wrong one.</source>
        <translation>Le programme d&apos;entraînement lit chaque calcul à voix haute dès qu&apos;il apparaît, et la bonne réponse après une erreur.</translation>
    </message>
    <message>
        <source>The choice for %1 could not be saved. %2</source>
        <translation>Le choix pour %1 n&apos;a pas pu être enregistré. %2</translation>
    </message>
    <message>
        <source>Pract&amp;ice:</source>
        <translation>Ent&amp;raînement&#xa0;:</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Weak facts first: the practice program asks the facts this child needs to practise first, mixed with ones they know, and brings a missed fact back a few problems later. Setup&apos;s ranges still apply.</source>
        <translation>Calculs difficiles d&apos;abord&#xa0;: le programme d&apos;entraînement pose d&apos;abord les calculs que cet enfant doit travailler, mêlés à d&apos;autres qu&apos;il connaît, et repose un calcul manqué quelques calculs plus tard. Les plages des Réglages s&apos;appliquent toujours.</translation>
    </message>
    <message>
        <source>Every fact at random (as set in Setup)</source>
        <translation>Tous les calculs au hasard (selon les Réglages)</translation>
    </message>
    <message>
        <source>Weak facts first</source>
        <translation>Calculs difficiles d&apos;abord</translation>
    </message>
    <message>
        <source>Open a &amp;Class from a Class Server...</source>
        <translation>Ouvrir une &amp;classe d&apos;un serveur de classe...</translation>
    </message>
</context>
<context>
    <name>TestsTableModel</name>
    <message>
        <source>Not finished: %1 of %2 problems answered</source>
        <translation>Pas terminé&#xa0;: %1 calculs sur %2 faits</translation>
    </message>
    <message>
        <source>Restarted: the settings were saved during this test, and its problems were counted again from 1; the counts are of all its answers</source>
        <translation>Recommencée&#xa0;: les réglages ont été enregistrés pendant cette série, et ses calculs ont été recomptés à partir de 1&#xa0;; les totaux portent sur toutes ses réponses</translation>
    </message>
    <message>
        <source>Weak facts first: the problems put the facts this child needed to practise first, mixed with ones they knew</source>
        <translation>Calculs difficiles d&apos;abord&#xa0;: les calculs que cet enfant devait travailler ont été posés d&apos;abord, mêlés à d&apos;autres qu&apos;il connaissait</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Percentage right</source>
        <translation>Pourcentage juste</translation>
    </message>
    <message>
        <source>Median seconds per answer</source>
        <translation>Secondes par réponse (médiane)</translation>
    </message>
    <message>
        <source>Test started</source>
        <translation>Début de la série</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% juste</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>%1 trend</source>
        <translation>Évolution&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Percentage right and median seconds per answer for %n test(s)</source>
        <translation>
            <numerusform>Pourcentage juste et secondes par réponse (médiane) pour %n série</numerusform>
            <numerusform>Pourcentage juste et secondes par réponse (médiane) pour %n séries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows how a child is getting on in Bexo&apos;s Math: the tests, the trends and which facts are fluent, from the answer history.</source>
        <translation>Montre comment un enfant progresse dans Bexo&apos;s Math&#xa0;: les séries, l&apos;évolution et les calculs maîtrisés, d&apos;après l&apos;historique des réponses.</translation>
    </message>
    <message>
        <source>Read the answer history in &lt;file&gt;.</source>
        <translation>Lire l&apos;historique des réponses dans &lt;fichier&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>The answer history to read (the same as --history); the user&apos;s own when left out.</source>
        <translation>L&apos;historique des réponses à lire (comme --history)&#xa0;; celui de l&apos;utilisateur s&apos;il est omis.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
</context>
</TS>
