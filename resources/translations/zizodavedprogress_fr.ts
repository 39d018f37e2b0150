<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
