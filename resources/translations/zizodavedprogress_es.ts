<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DisplayText</name>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>(no mode)</source>
        <translation>(sin modo)</translation>
    </message>
    <message>
        <source>%1 Minute(s) and %2 Second(s).</source>
        <translation>%1 minuto(s) y %2 segundo(s).</translation>
    </message>
    <message>
        <source>%1 Second(s).</source>
        <translation>%1 segundo(s).</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>sin terminar</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Median seconds per answer</source>
        <translation>Mediana de segundos por respuesta</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>sin respuestas</translation>
    </message>
    <message>
        <source> (restarted)</source>
        <translation> (reiniciada)</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Weak facts first</source>
        <translation>Primero las operaciones débiles</translation>
    </message>
</context>
<context>
    <name>FactGrid</name>
    <message>
        <source>right %1 s</source>
        <translation>bien %1 s</translation>
    </message>
    <message>
        <source>wrong %1 s</source>
        <translation>mal %1 s</translation>
    </message>
    <message>
        <source>first number</source>
        <translation>primer número</translation>
    </message>
    <message>
        <source>number subtracted from</source>
        <translation>número del que se resta</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>divisor</translation>
    </message>
    <message>
        <source>second number</source>
        <translation>segundo número</translation>
    </message>
    <message>
        <source>number subtracted</source>
        <translation>número que se resta</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>cociente</translation>
    </message>
    <message>
        <source>, last %1 try: </source>
        <translation>, %1 último intento: </translation>
    </message>
    <message>
        <source>, last %1 tries: </source>
        <translation>, últimos %1 intentos: </translation>
    </message>
    <message>
        <source>%1 tries, the last %2:</source>
        <translation>%1 intentos, los últimos %2:</translation>
    </message>
    <message>
        <source> (typed %1)</source>
        <translation> (escribió %1)</translation>
    </message>
</context>
<context>
    <name>Fluency</name>
    <message>
        <source>fluent</source>
        <translation>dominado</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendiendo</translation>
    </message>
    <message>
        <source>needs practice</source>
        <translation>hay que practicar</translation>
    </message>
    <message>
        <source>not yet met</source>
        <translation>aún no visto</translation>
    </message>
    <message>
        <source>Learning: right in the last try, not yet fluent</source>
        <translation>Aprendiendo: bien en el último intento, aún no dominado</translation>
    </message>
    <message>
        <source>Needs practice: wrong in the last try</source>
        <translation>Hay que practicar: mal en el último intento</translation>
    </message>
    <message>
        <source>Not yet met</source>
        <translation>Aún no visto</translation>
    </message>
    <message>
        <source>Fluent: right within %1 seconds in at least %2 of the last %3 tries</source>
        <translation>Dominado: bien en %1 segundos o menos en al menos %2 de los %3 últimos intentos</translation>
    </message>
</context>
<context>
    <name>HistoryReader</name>
    <message>
        <source>No answers recorded yet.</source>
        <translation>Todavía no hay respuestas guardadas.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>it was written by a newer version of Bexo&apos;s Math (history version %1; this program reads version %2)</source>
        <translation>lo escribió una versión más nueva de Bexo&apos;s Math (versión del historial %1; este programa lee la versión %2)</translation>
    </message>
    <message>
        <source>The answer history %1 cannot be read: %2.</source>
        <translation>No se puede leer el historial de respuestas %1: %2.</translation>
    </message>
</context>
<context>
    <name>Periods</name>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
</context>
<context>
    <name>ProgressExport</name>
    <message>
        <source>Bexo&apos;s Math Progress: %1</source>
        <translation>Progreso en Bexo&apos;s Math: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Periodo: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>No tests in this period.</source>
        <translation>No hay pruebas en este periodo.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Percentage right</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
    <message>
        <source>Median seconds per answer</source>
        <translation>Mediana de segundos por respuesta</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Dominados</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendiendo</translation>
    </message>
    <message>
        <source>Needs practice</source>
        <translation>Hay que practicar</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Rows: %1. Columns: %2.</source>
        <translation>Filas: %1. Columnas: %2.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Bexo&apos;s Math Progress</source>
        <translation>Progreso en Bexo&apos;s Math</translation>
    </message>
    <message>
        <source>No answers recorded yet.</source>
        <translation>Todavía no hay respuestas guardadas.</translation>
    </message>
    <message>
        <source>&amp;Child:</source>
        <translation>&amp;Niño:</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>P&amp;eriodo:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Pruebas</translation>
    </message>
    <message>
        <source>No tests in this period.</source>
        <translation>No hay pruebas en este periodo.</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>T&amp;rends</source>
        <translation>&amp;Tendencias</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Tendencias</translation>
    </message>
    <message>
        <source>F&amp;acts</source>
        <translation>&amp;Operaciones</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <source>Mode of the fact grid</source>
        <translation>Modo de la tabla de operaciones</translation>
    </message>
    <message>
        <source>No facts met in this period.</source>
        <translation>No hay operaciones en este periodo.</translation>
    </message>
    <message>
        <source>Fact grid</source>
        <translation>Tabla de operaciones</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Export &amp;Tests as CSV...</source>
        <translation>Exportar &amp;pruebas como CSV...</translation>
    </message>
    <message>
        <source>Export &amp;Answers as CSV...</source>
        <translation>Exportar &amp;respuestas como CSV...</translation>
    </message>
    <message>
        <source>Export Report as P&amp;DF...</source>
        <translation>Exportar informe como P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Print Report...</source>
        <translation>&amp;Imprimir informe...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <translation>&amp;Operaciones</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>

Bexo&apos;s Math keeps every answer in %1. This window fills in by itself once the first answer is checked.</source>
        <translation>

Bexo&apos;s Math guarda cada respuesta en %1. Esta ventana se rellena sola en cuanto se compruebe la primera respuesta.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n test(s)</source>
        <translation>
            <numerusform>%1: %n prueba</numerusform>
            <numerusform>%1: %n pruebas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n answer(s)</source>
        <translation>
            <numerusform>, %n respuesta</numerusform>
            <numerusform>, %n respuestas</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows: %1. Columns: %2.</source>
        <translation>Filas: %1. Columnas: %2.</translation>
    </message>
    <message>
        <source>all tests recorded</source>
        <translation>todas las pruebas guardadas</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, del %2 al %3</translation>
    </message>
    <message>
        <source>Export Answers as CSV</source>
        <translation>Exportar respuestas como CSV</translation>
    </message>
    <message>
        <source>Export Tests as CSV</source>
        <translation>Exportar pruebas como CSV</translation>
    </message>
    <message>
        <source>answers</source>
        <translation>respuestas</translation>
    </message>
    <message>
        <source>tests</source>
        <translation>pruebas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <translation>No se ha podido guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Export Report as PDF</source>
        <translation>Exportar informe como PDF</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>progreso</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Bexo&apos;s Math Progress: %1</source>
        <translation>Progreso en Bexo&apos;s Math: %1</translation>
    </message>
    <message>
        <source>The report %1 could not be saved: %2.</source>
        <translation>No se ha podido guardar el informe %1: %2.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se ha podido imprimir el informe.</translation>
    </message>
    <message>
        <source>Sent the report to %1</source>
        <translation>Informe enviado a %1</translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n test(s)</source>
        <translation>
            <numerusform>Omitidas: %n prueba</numerusform>
            <numerusform>Omitidas: %n pruebas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n answer(s) with impossible values (a damaged or hand-edited history).</source>
        <translation>
            <numerusform> y %n respuesta con valores imposibles (un historial dañado o editado a mano).</numerusform>
            <numerusform> y %n respuestas con valores imposibles (un historial dañado o editado a mano).</numerusform>
        </translation>
    </message>
    <message>
        <source>Read each problem a&amp;loud</source>
        <translation>&amp;Leer cada problema en voz alta</translation>
    </message>
    <message>
        <source>The practice program says each problem aloud as it appears, and the right answer after a wrong one.</source>
        <translation>El programa de práctica dice en voz alta cada problema cuando aparece, y la respuesta correcta después de un error.</translation>
    </message>
    <message>
        <source>The choice for %1 could not be saved. %2</source>
        <translation>No se ha podido guardar la opción de %1. %2</translation>
    </message>
    <message>
        <source>Pract&amp;ice:</source>
        <translation>P&amp;ráctica:</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Weak facts first: the practice program asks the facts this child needs to practise first, mixed with ones they know, and brings a missed fact back a few problems later. Setup&apos;s ranges still apply.</source>
        <translation>Primero las operaciones débiles: el programa de práctica pregunta primero las operaciones que este niño necesita practicar, mezcladas con otras que ya sabe, y vuelve a poner una operación fallada unos problemas después. Los rangos de Ajustes se siguen aplicando.</translation>
    </message>
    <message>
        <source>Every fact at random (as set in Setup)</source>
        <translation>Todas las operaciones al azar (según Ajustes)</translation>
    </message>
    <message>
        <source>Weak facts first</source>
        <translation>Primero las operaciones débiles</translation>
    </message>
</context>
<context>
    <name>TestsTableModel</name>
    <message>
        <source>Not finished: %1 of %2 problems answered</source>
        <translation>Sin terminar: %1 de %2 problemas respondidos</translation>
    </message>
    <message>
        <source>Restarted: the settings were saved during this test, and its problems were counted again from 1; the counts are of all its answers</source>
        <translation>Reiniciada: los ajustes se guardaron durante esta prueba y sus problemas se volvieron a contar desde 1; las cuentas incluyen todas sus respuestas</translation>
    </message>
    <message>
        <source>Weak facts first: the problems put the facts this child needed to practise first, mixed with ones they knew</source>
        <translation>Primero las operaciones débiles: los problemas pusieron primero las operaciones que este niño necesitaba practicar, mezcladas con otras que ya sabía</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Percentage right</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
    <message>
        <source>Median seconds per answer</source>
        <translation>Mediana de segundos por respuesta</translation>
    </message>
    <message>
        <source>Test started</source>
        <translation>Inicio de la prueba</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% de aciertos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>%1 trend</source>
        <translation>Tendencia de %1</translation>
    </message>
    <message numerus="yes">
        <source>Percentage right and median seconds per answer for %n test(s)</source>
        <translation>
            <numerusform>Porcentaje de aciertos y mediana de segundos por respuesta en %n prueba</numerusform>
            <numerusform>Porcentaje de aciertos y mediana de segundos por respuesta en %n pruebas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows how a child is getting on in Bexo&apos;s Math: the tests, the trends and which facts are fluent, from the answer history.</source>
        <translation>Muestra cómo le va a un niño en Bexo&apos;s Math: las pruebas, las tendencias y qué operaciones domina, según el historial de respuestas.</translation>
    </message>
    <message>
        <source>Read the answer history in &lt;file&gt;.</source>
        <translation>Lee el historial de respuestas de &lt;archivo&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>The answer history to read (the same as --history); the user&apos;s own when left out.</source>
        <translation>El historial de respuestas que se lee (igual que --history); el del usuario si se omite.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
</context>
</TS>
