<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnswerHistory</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>a folder is in the file&apos;s place</source>
        <translation>hay una carpeta en el lugar del archivo</translation>
    </message>
    <message>
        <source>it cannot be switched to write-ahead logging</source>
        <translation>no se puede pasar al registro de escritura anticipada (WAL)</translation>
    </message>
    <message>
        <source>it was made by a newer version of the program (schema version %1, this one knows up to %2); it is left as it is</source>
        <translation>lo creó una versión más nueva del programa (versión de esquema %1, esta conoce hasta la %2); se deja como está</translation>
    </message>
    <message>
        <source>its schema version %1 is not one this program made; it is left as it is</source>
        <translation>su versión de esquema %1 no la creó este programa; se deja como está</translation>
    </message>
    <message>
        <source>it holds tables this program did not make; it is left as it is</source>
        <translation>contiene tablas que este programa no creó; se deja como está</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>no está abierto</translation>
    </message>
    <message>
        <source>a test needs the time it started</source>
        <translation>una prueba necesita la hora en que empezó</translation>
    </message>
    <message>
        <source>an answer needs the times it was shown and checked</source>
        <translation>una respuesta necesita las horas en que se mostró y se comprobó</translation>
    </message>
    <message>
        <source>a test needs the time it ended</source>
        <translation>una prueba necesita la hora en que terminó</translation>
    </message>
    <message>
        <source>there is no unfinished test %1 in it</source>
        <translation>no contiene ninguna prueba sin terminar %1</translation>
    </message>
    <message>
        <source>The answer history %1 cannot be used: %2.</source>
        <translation>No se puede usar el historial de respuestas %1: %2.</translation>
    </message>
</context>
<context>
    <name>ClassCourier</name>
    <message>
        <source>The class server settings in %1 do not work: %2. Answers are kept on this computer and sent once they work.</source>
        <translation>Los ajustes del servidor de la clase en %1 no funcionan: %2. Las respuestas se guardan en este ordenador y se envían en cuanto funcionen.</translation>
    </message>
</context>
<context>
    <name>ClassServerConfig</name>
    <message>
        <source>The class server settings in %1 cannot be used: %2. Answers are kept on this computer.</source>
        <translation>No se pueden usar los ajustes del servidor de la clase en %1: %2. Las respuestas se guardan en este ordenador.</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>no se puede leer el archivo (%1)</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>no es un archivo de ajustes</translation>
    </message>
    <message>
        <source>[ClassServer] lacks %1</source>
        <extracomment>[ClassServer] and the names of the missing keys are written as in the settings file.</extracomment>
        <translation>a [ClassServer] le falta %1</translation>
    </message>
    <message>
        <source>the port %1 is not a port number</source>
        <translation>el puerto %1 no es un número de puerto</translation>
    </message>
    <message>
        <source>the certificate authority&apos;s path holds a semicolon</source>
        <translation>la ruta de la autoridad de certificación contiene un punto y coma</translation>
    </message>
    <message>
        <source>the certificate authority %1 cannot be read</source>
        <translation>no se puede leer la autoridad de certificación %1</translation>
    </message>
    <message>
        <source>the password file %1 cannot be read (%2)</source>
        <translation>no se puede leer el archivo de contraseña %1 (%2)</translation>
    </message>
    <message>
        <source>the password file %1 holds no password</source>
        <translation>el archivo de contraseña %1 no contiene ninguna contraseña</translation>
    </message>
</context>
<context>
    <name>MathForm</name>
    <message>
        <source>The problem to answer and its number in the test</source>
        <translation>El problema que hay que resolver y su número en la prueba</translation>
    </message>
    <message>
        <source>The first number of the problem</source>
        <translation>El primer número del problema</translation>
    </message>
    <message>
        <source>The operation: plus, minus, times (X) or divided by (/)</source>
        <translation>La operación: más, menos, por (X) o entre (/)</translation>
    </message>
    <message>
        <source>The second number of the problem</source>
        <translation>El segundo número del problema</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual a</translation>
    </message>
    <message>
        <source>Type Your Answer Here, And Press Check It!</source>
        <translation>Escribe aquí tu respuesta y pulsa ¡Comprobar!</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Press Here To Check Your Answer</source>
        <translation>Pulsa aquí para comprobar tu respuesta</translation>
    </message>
    <message>
        <source>Check It!</source>
        <translation>¡Comprobar!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>How many answers of this test were right and wrong</source>
        <translation>Cuántas respuestas de esta prueba están bien y cuántas mal</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Bien:</translation>
    </message>
    <message>
        <source>Caption of the count of right answers</source>
        <translation>Título del número de respuestas correctas</translation>
    </message>
    <message>
        <source>Number of Problems You&apos;ve Gotten Correct!</source>
        <translation>¡Problemas que has acertado!</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Mal:</translation>
    </message>
    <message>
        <source>Caption of the count of wrong answers</source>
        <translation>Título del número de respuestas incorrectas</translation>
    </message>
    <message>
        <source>Number of Problems You&apos;ve Gotten Wrong</source>
        <translation>Problemas que has fallado</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Buttons that change the kind of problems and start a new test</source>
        <translation>Botones que cambian el tipo de problemas y empiezan una prueba nueva</translation>
    </message>
    <message>
        <source>Addition Mode</source>
        <translation>Sumas</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction Mode</source>
        <translation>Restas</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication Mode</source>
        <translation>Multiplicaciones</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division Mode</source>
        <translation>Divisiones</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Change How This Program Works</source>
        <translation>Cambia cómo funciona el programa</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Ver registro</translation>
    </message>
    <message>
        <source>Open the activity log in a text editor</source>
        <translation>Abre el registro de actividad en un editor de texto</translation>
    </message>
    <message>
        <source>Please Enter Your Name:</source>
        <translation>Escribe tu nombre:</translation>
    </message>
    <message>
        <source>%1 - Current User: %2</source>
        <translation>%1 - Usuario: %2</translation>
    </message>
    <message>
        <source>Problem Number %1 Of %2</source>
        <translation>Problema %1 de %2</translation>
    </message>
    <message>
        <source>Your answer to %1 %2 %3</source>
        <translation>Tu respuesta a %1 %2 %3</translation>
    </message>
    <message>
        <source>Please Enter An Answer!</source>
        <translation>¡Escribe una respuesta!</translation>
    </message>
    <message>
        <source>%1 Results</source>
        <translation>%1 - Resultados</translation>
    </message>
    <message>
        <source>The Log File Could Not Be Opened In A Text Editor.<byte value="xd"/>
<byte value="xd"/>
It Is Kept In:<byte value="xd"/>
%1</source>
        <translation>El registro no se ha podido abrir en un editor de texto.<byte value="xd"/>
<byte value="xd"/>
Está guardado en:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The Log File Could Not Be Written.<byte value="xd"/>
<byte value="xd"/>
Practice Goes On, But Its Records Are Lost.<byte value="xd"/>
<byte value="xd"/>
The Log Is Kept In:<byte value="xd"/>
%1</source>
        <translation>No se ha podido escribir en el registro.<byte value="xd"/>
<byte value="xd"/>
Puedes seguir practicando, pero sus anotaciones se pierden.<byte value="xd"/>
<byte value="xd"/>
El registro está en:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The Answer History Could Not Be Written.<byte value="xd"/>
<byte value="xd"/>
Practice Goes On, And The Log Keeps Every Answer.<byte value="xd"/>
<byte value="xd"/>
The History Is Kept In:<byte value="xd"/>
%1</source>
        <translation>No se ha podido guardar el historial de respuestas.<byte value="xd"/>
<byte value="xd"/>
Puedes seguir practicando: el registro guarda todas las respuestas.<byte value="xd"/>
<byte value="xd"/>
El historial está en:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Bexo&apos;s Math - Setup Options</source>
        <translation>Bexo&apos;s Math - Ajustes</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Largest Answer:</source>
        <translation>Resultado mayor:</translation>
    </message>
    <message>
        <source>Largest Answer To Allow In Addition Mode</source>
        <translation>El resultado más grande permitido en las sumas</translation>
    </message>
    <message>
        <source>Largest addition answer</source>
        <translation>Resultado mayor de las sumas</translation>
    </message>
    <message>
        <source>Smallest Answer:</source>
        <translation>Resultado menor:</translation>
    </message>
    <message>
        <source>Smallest Answer To Allow In Addition Mode</source>
        <translation>El resultado más pequeño permitido en las sumas</translation>
    </message>
    <message>
        <source>Smallest addition answer</source>
        <translation>Resultado menor de las sumas</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Highest Number To Subtract</source>
        <translation>Mayor número del que</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>restar:</translation>
    </message>
    <message>
        <source>From: </source>
        <translation>restar: </translation>
    </message>
    <message>
        <source>Largest Number To Subtract From In Subtraction Mode</source>
        <translation>El número más grande del que se resta en las restas</translation>
    </message>
    <message>
        <source>Highest number to subtract from</source>
        <translation>Mayor número del que restar</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Tables Up To:</source>
        <translation>Tablas hasta:</translation>
    </message>
    <message>
        <source>Largest Times Table Problem To Allow In Multiplication Mode</source>
        <translation>La tabla de multiplicar más alta permitida</translation>
    </message>
    <message>
        <source>Times tables up to</source>
        <translation>Tablas de multiplicar hasta</translation>
    </message>
    <message>
        <source>Largest times table problem</source>
        <translation>Multiplicación más grande</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Highest Number To Divide:</source>
        <translation>Mayor número a dividir:</translation>
    </message>
    <message>
        <source>Largest Number To Divide In Division Mode</source>
        <translation>El número más grande que se divide en las divisiones</translation>
    </message>
    <message>
        <source>Highest number to divide</source>
        <translation>Mayor número a dividir</translation>
    </message>
    <message>
        <source>Note: No Remainders!</source>
        <translation>Nota: ¡sin resto!</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Problem Count:</source>
        <translation>Problemas:</translation>
    </message>
    <message>
        <source>Number Of Problems In A Test</source>
        <translation>Número de problemas de cada prueba</translation>
    </message>
    <message>
        <source>Problem count</source>
        <translation>Número de problemas</translation>
    </message>
    <message>
        <source>Turn Sound Effects On Or Off</source>
        <translation>Activa o desactiva los sonidos</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Con sonido</translation>
    </message>
    <message>
        <source>Clear The Log File</source>
        <translation>Vacía el registro</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Vaciar registro</translation>
    </message>
    <message>
        <source>Information About The Author And Version Of This Software</source>
        <translation>Información sobre el autor y la versión de este programa</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>Save Settings And Continue</source>
        <translation>Guarda los ajustes y sigue</translation>
    </message>
    <message>
        <source>Save And Exit</source>
        <translation>Guardar y salir</translation>
    </message>
    <message>
        <source>(i.e. %1 X %1)</source>
        <translation>(p. ej. %1 X %1)</translation>
    </message>
    <message>
        <source>The Settings Were *NOT* Saved.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Los ajustes *NO* se han guardado.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Clear The Log File?</source>
        <translation>¿Seguro que quieres vaciar el registro?</translation>
    </message>
    <message>
        <source>The Log File Was Cleared</source>
        <translation>El registro se ha vaciado</translation>
    </message>
    <message>
        <source>The Log File Was *NOT* Cleared</source>
        <translation>El registro *NO* se ha vaciado</translation>
    </message>
</context>
<context>
    <name>ProblemReader</name>
    <message>
        <source>%1 plus %2</source>
        <extracomment>Read aloud to the child: an addition problem, &quot;7 plus 8&quot;. %1 and %2 are the numbers.</extracomment>
        <translation>%1 más %2</translation>
    </message>
    <message>
        <source>%1 plus %2 is %3</source>
        <extracomment>Read aloud after a wrong answer: the problem and its right answer, &quot;7 plus 8 is 15&quot;.</extracomment>
        <translation>%1 más %2 es %3</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>Read aloud to the child: &quot;15 minus 8&quot;.</extracomment>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <extracomment>Read aloud after a wrong answer: &quot;15 minus 8 is 7&quot;.</extracomment>
        <translation>%1 menos %2 es %3</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>Read aloud to the child: &quot;7 times 8&quot;.</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 times %2 is %3</source>
        <extracomment>Read aloud after a wrong answer: &quot;7 times 8 is 56&quot;.</extracomment>
        <translation>%1 por %2 es %3</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>Read aloud to the child: &quot;56 divided by 8&quot;.</extracomment>
        <translation>%1 entre %2</translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3</source>
        <extracomment>Read aloud after a wrong answer: &quot;56 divided by 8 is 7&quot;.</extracomment>
        <translation>%1 entre %2 es %3</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation, as a locale name (es, fr, de): the voice that reads the problems aloud is chosen by it. Not shown.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>The Problems Cannot Be Read Aloud On This Computer.<byte value="xd"/>
<byte value="xd"/>
Practice Goes On Without The Voice. The Voice Comes From The Packages speech-dispatcher And espeak-ng.</source>
        <translation>Los problemas no se pueden leer en voz alta en este ordenador.<byte value="xd"/>
<byte value="xd"/>
Puedes seguir practicando sin la voz. La voz viene de los paquetes speech-dispatcher y espeak-ng.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>The Answer %1 Is Not Correct!</source>
        <translation>¡La respuesta %1 no es correcta!</translation>
    </message>
    <message>
        <source>You Finished %1 Problems In %2</source>
        <translation>Has hecho %1 problemas en %2</translation>
    </message>
    <message>
        <source>You Got %1 Problem(s) Correct and %2 Wrong.</source>
        <translation>Tienes %1 bien y %2 mal.</translation>
    </message>
    <message>
        <source>That Comes Out To %1% Correct.</source>
        <translation>Eso es un %1&#xa0;% de aciertos.</translation>
    </message>
    <message>
        <source>Try Again?</source>
        <translation>¿Otra vez?</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>%1 Minute(s) and %2 Second(s).</source>
        <translation>%1 minuto(s) y %2 segundo(s).</translation>
    </message>
    <message>
        <source>%1 Second(s).</source>
        <translation>%1 segundo(s).</translation>
    </message>
</context>
<context>
    <name>SettingsListing</name>
    <message>
        <source>Please Try Again!</source>
        <translation>¡Inténtalo otra vez!</translation>
    </message>
    <message>
        <source>The Smallest Addtion Answer Cannot Be Equal To </source>
        <translation>El resultado menor de la suma no puede ser igual</translation>
    </message>
    <message>
        <source>Or Greater Than The Largest Addition Answer</source>
        <translation>ni mayor que el resultado mayor.</translation>
    </message>
    <message>
        <source>The Addtion Number Limits Answer Cannot Be Negative </source>
        <translation>Ningún límite de la suma puede ser negativo</translation>
    </message>
    <message>
        <source>Or Greater Than 999.</source>
        <translation>ni mayor que 999.</translation>
    </message>
    <message>
        <source>There Is No Whole Number Between The Smallest And </source>
        <translation>No hay ningún número entero entre el resultado menor</translation>
    </message>
    <message>
        <source>The Largest Addition Answer.</source>
        <translation>y el mayor de la suma.</translation>
    </message>
    <message>
        <source>The Largest Number To Subtract From Cannot Be Less Than 1 </source>
        <translation>El mayor número del que restar no puede ser menor que 1</translation>
    </message>
    <message>
        <source>The Multiplication Level Cannot Be Less Than 1 </source>
        <translation>La tabla de multiplicar no puede ser menor que 1</translation>
    </message>
    <message>
        <source>Or Greater Than 30 (i.e. 30 X 30).</source>
        <translation>ni mayor que 30 (p. ej. 30 X 30).</translation>
    </message>
    <message>
        <source>The Largest Number To Divide Cannot Be Less Than 1 </source>
        <translation>El mayor número a dividir no puede ser menor que 1</translation>
    </message>
    <message>
        <source>The Number Of Problems Cannot Be Less Than 1 </source>
        <translation>El número de problemas no puede ser menor que 1</translation>
    </message>
    <message>
        <source>Or Greater Than 32767.</source>
        <translation>ni mayor que 32767.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings could not be saved in %1: %2.</source>
        <translation>No se han podido guardar los ajustes en %1: %2.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>no se ha podido crear su carpeta</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>hay una carpeta en su lugar</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <translation>no se puede escribir en su carpeta</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>no se ha podido crear su archivo de bloqueo</translation>
    </message>
    <message>
        <source>another copy of the program kept it locked</source>
        <translation>otra copia del programa lo tenía bloqueado</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>no se ha podido leer (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] cannot be written as a setting</source>
        <translation>«%1» en [%2] no se puede guardar como ajuste</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Bexo&apos;s Math</source>
        <translation>Acerca de Bexo&apos;s Math</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Version of this program</source>
        <translation>Versión de este programa</translation>
    </message>
    <message>
        <source>Simple Arithmetic Generation Program</source>
        <translation>Programa sencillo de cuentas</translation>
    </message>
    <message>
        <source>About The Author</source>
        <translation>Sobre el autor</translation>
    </message>
    <message>
        <source>Written by the Bexo&apos;s Math developers</source>
        <translation>Escrito por el equipo de Bexo&apos;s Math</translation>
    </message>
    <message>
        <source>Created:  December, 1998</source>
        <translation>Creado:  diciembre de 1998</translation>
    </message>
    <message>
        <source>EMail:  zizodaved-dev@example.com</source>
        <translation>Correo: zizodaved-dev@example.com</translation>
    </message>
    <message>
        <source>Click to open the web page</source>
        <translation>Pulsa para abrir la página web</translation>
    </message>
    <message>
        <source>It was written to promote education.</source>
        <translation>Se escribió para ayudar a aprender.</translation>
    </message>
    <message>
        <source>To Bexo From Daddy With Love!</source>
        <translation>¡Para Bexo, con cariño, de papá!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close the About window</source>
        <translation>Cierra la ventana Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Bexo&apos;s Math: arithmetic practice for children, one sum at a time.</source>
        <translation>Bexo&apos;s Math: práctica de cuentas para niños, de una en una.</translation>
    </message>
</context>
</TS>
