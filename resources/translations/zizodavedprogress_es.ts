<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClassExport</name>
    <message>
        <source>no new fluent facts in two weeks</source>
        <translation>ningún hecho dominado nuevo en dos semanas</translation>
    </message>
    <message>
        <source>fewer right answers than the week before</source>
        <translation>menos aciertos que la semana anterior</translation>
    </message>
    <message>
        <source>Bexo&apos;s Math: class %1</source>
        <translation>Bexo&apos;s Math: clase %1</translation>
    </message>
    <message>
        <source>Fact grids: %1</source>
        <translation>Tablas de hechos: %1</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>Tests this week</source>
        <translation>Pruebas esta semana</translation>
    </message>
    <message>
        <source>Right this week</source>
        <translation>Aciertos esta semana</translation>
    </message>
    <message>
        <source>Right the week before</source>
        <translation>Aciertos semana anterior</translation>
    </message>
    <message>
        <source>Fluent facts</source>
        <translation>Hechos dominados</translation>
    </message>
    <message>
        <source>Two weeks earlier</source>
        <translation>Hace dos semanas</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>Necesita ayuda</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Hechos</translation>
    </message>
    <message>
        <source>Each cell: the percentage of the children who practised the mode that are fluent in the fact.</source>
        <translation>Cada casilla: el porcentaje de los niños que practicaron la operación y dominan el hecho.</translation>
    </message>
    <message>
        <source>Rows: %1. Columns: %2. Children: %3.</source>
        <translation>Filas: %1. Columnas: %2. Niños: %3.</translation>
    </message>
</context>
<context>
    <name>ClassFactGridModel</name>
    <message>
        <source>%1: %2 of %3 children fluent (%4 tried it)</source>
        <translation>%1: %2 de %3 niños lo dominan (%4 lo intentaron)</translation>
    </message>
</context>
<context>
    <name>ClassLoginDialog</name>
    <message>
        <source>Open a Class</source>
        <translation>Abrir una clase</translation>
    </message>
    <message>
        <source>The class server your school&apos;s administrator set up, and your teacher&apos;s role on it.</source>
        <translation>El servidor de clase que preparó el administrador de su escuela y su rol de docente en él.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;uerto:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de datos:</translation>
    </message>
    <message>
        <source>&amp;Teacher&apos;s role:</source>
        <translation>&amp;Rol de docente:</translation>
    </message>
    <message>
        <source>&amp;Certificate authority file:</source>
        <translation>Archivo de la &amp;autoridad de certificación:</translation>
    </message>
    <message>
        <source>none: the connection is not checked</source>
        <translation>ninguno: la conexión no se comprueba</translation>
    </message>
    <message>
        <source>Password &amp;file:</source>
        <translation>Archivo de &amp;contraseña:</translation>
    </message>
    <message>
        <source>none: type the password below</source>
        <translation>ninguno: escriba la contraseña abajo</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>C&amp;ontraseña:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Type the password, or name a file that holds it.</source>
        <translation>Escriba la contraseña o indique un archivo que la contenga.</translation>
    </message>
</context>
<context>
    <name>ClassReader</name>
    <message>
        <source>This computer cannot talk to PostgreSQL servers: Qt&apos;s PostgreSQL driver (package libqt6sql6-psql) is not installed.</source>
        <translation>Este ordenador no puede hablar con servidores PostgreSQL: el controlador PostgreSQL de Qt (paquete libqt6sql6-psql) no está instalado.</translation>
    </message>
    <message>
        <source>The class server %1 refused the role %2 with this password. Check the role and the password.</source>
        <translation>El servidor de clase %1 rechazó el rol %2 con esta contraseña. Compruebe el rol y la contraseña.</translation>
    </message>
    <message>
        <source>The class server %1 cannot be found. Check the server&apos;s name.</source>
        <translation>No se encuentra el servidor de clase %1. Compruebe el nombre del servidor.</translation>
    </message>
    <message>
        <source>The class server %1 has no database %2.</source>
        <translation>El servidor de clase %1 no tiene la base de datos %2.</translation>
    </message>
    <message>
        <source>The class server %1 does not let this computer in as %2 (its administrator decides which computers may connect).</source>
        <translation>El servidor de clase %1 no deja entrar a este ordenador como %2 (su administrador decide qué ordenadores pueden conectarse).</translation>
    </message>
    <message>
        <source>The class server %1 does not answer. Check the server&apos;s name and port, or try again later.</source>
        <translation>El servidor de clase %1 no responde. Compruebe el nombre y el puerto del servidor, o inténtelo más tarde.</translation>
    </message>
    <message>
        <source>The class server %1 could not be reached: %2</source>
        <translation>No se pudo llegar al servidor de clase %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read from the class server: %2</source>
        <translation>No se pudo leer %1 del servidor de clase: %2</translation>
    </message>
    <message>
        <source>The classes</source>
        <translation>Las clases</translation>
    </message>
    <message>
        <source>The role %1 may not read classes on this server: it is not one of its teachers.</source>
        <translation>El rol %1 no puede leer clases en este servidor: no es uno de sus docentes.</translation>
    </message>
    <message>
        <source>The class %1</source>
        <translation>La clase %1</translation>
    </message>
    <message>
        <source>The tests of %1</source>
        <translation>Las pruebas de %1</translation>
    </message>
    <message>
        <source>The class server %1 could not be trusted: its certificate is made out for another name than %2. Check the server&apos;s name.</source>
        <translation>No se puede confiar en el servidor de clase %1: su certificado está emitido para un nombre distinto de %2. Compruebe el nombre del servidor.</translation>
    </message>
    <message>
        <source>The class server %1 could not be trusted: its certificate has expired or was not signed by the certificate authority %2.</source>
        <translation>No se puede confiar en el servidor de clase %1: su certificado ha caducado o no lo firmó la autoridad de certificación %2.</translation>
    </message>
    <message>
        <source>The class server %1 could not set up a secure connection: %2</source>
        <translation>El servidor de clase %1 no pudo establecer una conexión segura: %2</translation>
    </message>
</context>
<context>
    <name>ClassServerLogin</name>
    <message>
        <source>Name the class server.</source>
        <translation>Indique el servidor de clase.</translation>
    </message>
    <message>
        <source>Name the teacher&apos;s role on the class server.</source>
        <translation>Indique el rol de docente en el servidor de clase.</translation>
    </message>
    <message>
        <source>Name the class server&apos;s database.</source>
        <translation>Indique la base de datos del servidor de clase.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>El puerto debe ser un número de 1 a 65535.</translation>
    </message>
    <message>
        <source>The certificate authority&apos;s file name must not hold a semicolon.</source>
        <translation>El nombre del archivo de la autoridad de certificación no puede llevar punto y coma.</translation>
    </message>
    <message>
        <source>The certificate authority %1 cannot be read.</source>
        <translation>No se puede leer la autoridad de certificación %1.</translation>
    </message>
    <message>
        <source>The password file %1 does not exist.</source>
        <translation>El archivo de contraseña %1 no existe.</translation>
    </message>
    <message>
        <source>The password file %1 can be read by other users. Make it readable by you alone (chmod 600) or type the password instead.</source>
        <translation>Otros usuarios pueden leer el archivo de contraseña %1. Haga que solo usted pueda leerlo (chmod 600) o escriba la contraseña.</translation>
    </message>
    <message>
        <source>The password file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo de contraseña %1: %2.</translation>
    </message>
    <message>
        <source>The password file %1 holds no password.</source>
        <translation>El archivo de contraseña %1 no contiene ninguna contraseña.</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Bexo&apos;s Math Progress: Class</source>
        <translation>Progreso de Bexo&apos;s Math: clase</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>C&amp;lase:</translation>
    </message>
    <message>
        <source>&amp;Fact grids:</source>
        <translation>&amp;Tablas de hechos:</translation>
    </message>
    <message>
        <source>C&amp;onnect...</source>
        <translation>C&amp;onectar...</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>Children of the class</source>
        <translation>Niños de la clase</translation>
    </message>
    <message>
        <source>This week: today and the 6 days before. Fluent facts: in the tests of the fact grids&apos; period. Double-click a child to see the child&apos;s own views.</source>
        <translation>Esta semana: hoy y los 6 días anteriores. Hechos dominados: en las pruebas del periodo de las tablas de hechos. Haga doble clic en un niño para ver sus propias vistas.</translation>
    </message>
    <message>
        <source>Class facts</source>
        <translation>Hechos de la clase</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Operación:</translation>
    </message>
    <message>
        <source>Class fact grid</source>
        <translation>Tabla de hechos de la clase</translation>
    </message>
    <message>
        <source>Who needs help</source>
        <translation>Quién necesita ayuda</translation>
    </message>
    <message>
        <source>Children who need help</source>
        <translation>Niños que necesitan ayuda</translation>
    </message>
    <message>
        <source>One child</source>
        <translation>Un niño</translation>
    </message>
    <message>
        <source>C&amp;hild:</source>
        <translation>&amp;Niño:</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Tendencias</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Hechos</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Fact grid</source>
        <translation>Tabla de hechos</translation>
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
        <source>&amp;Connect to a Class Server...</source>
        <translation>&amp;Conectar a un servidor de clase...</translation>
    </message>
    <message>
        <source>Export Class as &amp;CSV...</source>
        <translation>Exportar la clase como &amp;CSV...</translation>
    </message>
    <message>
        <source>Export Class Report as &amp;PDF...</source>
        <translation>Exportar el informe de la clase como &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Read Again</source>
        <translation>&amp;Leer de nuevo</translation>
    </message>
    <message>
        <source>%1 % or more of the children fluent</source>
        <translation>%1 % o más de los niños lo dominan</translation>
    </message>
    <message>
        <source>%1 % or more</source>
        <translation>%1 % o más</translation>
    </message>
    <message>
        <source>fewer</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>no child tried it</source>
        <translation>ningún niño lo intentó</translation>
    </message>
    <message>
        <source>Each cell: the percentage of the children who practised the mode that are fluent in the fact.</source>
        <translation>Cada casilla: el porcentaje de los niños que practicaron la operación y dominan el hecho.</translation>
    </message>
    <message>
        <source>A child needs help who has no more fluent facts than two weeks earlier (unless every fact met is fluent), or whose percentage right this week is %1 points or more below the week before&apos;s, with at least %2 answers in each week.</source>
        <translation>Necesita ayuda el niño que no domina más hechos que hace dos semanas (salvo que domine todos los que practicó), o cuyo porcentaje de aciertos de esta semana está %1 puntos o más por debajo del de la semana anterior, con al menos %2 respuestas cada semana.</translation>
    </message>
    <message>
        <source>Reading from the class server</source>
        <translation>Leyendo del servidor de clase</translation>
    </message>
    <message>
        <source>The role %1 has no class on the class server %2.</source>
        <translation>El rol %1 no tiene ninguna clase en el servidor de clase %2.</translation>
    </message>
    <message>
        <source>Connect to the class server to see a class.</source>
        <translation>Conéctese al servidor de clase para ver una clase.</translation>
    </message>
    <message>
        <source>Connecting to the class server %1...</source>
        <translation>Conectando con el servidor de clase %1...</translation>
    </message>
    <message>
        <source>Bexo&apos;s Math Progress: class %1</source>
        <translation>Progreso de Bexo&apos;s Math: clase %1</translation>
    </message>
    <message>
        <source>Nobody: every child is getting on.</source>
        <translation>Nadie: todos los niños avanzan.</translation>
    </message>
    <message>
        <source>No answers from the class %1 on the class server yet.</source>
        <translation>Todavía no hay respuestas de la clase %1 en el servidor de clase.</translation>
    </message>
    <message numerus="yes">
        <source>Class %1: %n child(ren)</source>
        <translation>
            <numerusform>Clase %1: %n niño</numerusform>
            <numerusform>Clase %1: %n niños</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows: %1. Columns: %2. Children: %3.</source>
        <translation>Filas: %1. Columnas: %2. Niños: %3.</translation>
    </message>
    <message>
        <source>all tests recorded</source>
        <translation>todas las pruebas registradas</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, del %2 al %3</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Clase %1</translation>
    </message>
    <message>
        <source>Export Class as CSV</source>
        <translation>Exportar la clase como CSV</translation>
    </message>
    <message>
        <source>children</source>
        <translation>niños</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <translation>No se pudo guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Export Class Report as PDF</source>
        <translation>Exportar el informe de la clase como PDF</translation>
    </message>
    <message>
        <source>report</source>
        <translation>informe</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Bexo&apos;s Math: class %1</source>
        <translation>Bexo&apos;s Math: clase %1</translation>
    </message>
    <message>
        <source>The report %1 could not be saved: %2.</source>
        <translation>No se pudo guardar el informe %1: %2.</translation>
    </message>
</context>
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
    <message>
        <source>Open a &amp;Class from a Class Server...</source>
        <translation>Abrir una &amp;clase de un servidor de clase...</translation>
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
