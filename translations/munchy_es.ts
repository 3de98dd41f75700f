<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About this program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Didu:
Click on a  frog to make it Munchy, then click again on a bug to help the frog to eat the bug.</source>
        <translation>Didu:
Haz clic en una rana para volverla Glotona y luego en un insecto para que se lo coma.</translation>
    </message>
    <message>
        <source>Bug:
Help your frogs eat the right bugs by matching equations on the bugs to the corresponding solutions on the frogs. 

NOTE: First use your Noggin to figure out the value of the variable &apos;a&apos; in the equations on the bugs... then eat them!</source>
        <translation>Insecto:
Ayuda a tus ranas a comer los insectos correctos: une las ecuaciones de los insectos con las soluciones de las ranas. 

NOTA: Primero usa la cabeza para averiguar el valor de la variable &apos;a&apos; en las ecuaciones de los insectos... ¡y a comer!</translation>
    </message>
    <message>
        <source>Tadpole:
The more bugs your frog family eats, the more your tadpoles will turn into new frogs.</source>
        <translation>Renacuajo:
Cuantos más insectos coma tu familia de ranas, más renacuajos se convertirán en ranas.</translation>
    </message>
    <message>
        <source>Score Ball:
Your score and Time Bonus are shown on floating score balls during the game.</source>
        <translation>Burbuja de puntos:
Tus puntos y el bonus de tiempo flotan en burbujas durante la partida.</translation>
    </message>
    <message>
        <source>Stuck? Learning Help in the Extras menu shows what a wrong bug really equals.</source>
        <translation>¿Te atascas? La Ayudita del menú Extras muestra cuánto vale un insecto equivocado.</translation>
    </message>
    <message>
        <source>SET YOUR DISPLAY TO MORE THAN 256 COLORS!</source>
        <translation>¡PON LA PANTALLA A MÁS DE 256 COLORES!</translation>
    </message>
    <message>
        <source>Munchy Didu Games
The Old Boathouse, 1 Lily Pad Lane
Pondsbury PB1 2LP</source>
        <translation>Munchy Didu Games
The Old Boathouse, 1 Lily Pad Lane
Pondsbury PB1 2LP</translation>
    </message>
</context>
<context>
    <name>CPlayerDlg</name>
    <message>
        <source>Remove the player %1 with all their scores and settings? This cannot be undone.</source>
        <translation>¿Eliminar al jugador %1 con todos sus récords y ajustes? No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Play as</source>
        <translation>Jugar como</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renombrar...</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>No Player</source>
        <translation>Sin jugador</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nobody has chosen a name yet: the game keeps the shared scores and settings.
Choose a player, or make a new one.</source>
        <translation>Nadie ha elegido un nombre todavía: el juego guarda los récords y ajustes comunes.
Elige un jugador o crea uno nuevo.</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Juega ahora: %1</translation>
    </message>
</context>
<context>
    <name>CPlayerNameForm</name>
    <message>
        <source>Rename Player</source>
        <translation>Renombrar jugador</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuevo jugador</translation>
    </message>
    <message>
        <source>The player&apos;s name:</source>
        <translation>Nombre del jugador:</translation>
    </message>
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
    <name>CPlayerRoster</name>
    <message>
        <source>The player&apos;s name cannot be saved in %1.</source>
        <translation>No se puede guardar el nombre del jugador en %1.</translation>
    </message>
    <message>
        <source>Please type a name for the player.</source>
        <translation>Escribe un nombre para el jugador.</translation>
    </message>
    <message>
        <source>A player&apos;s name can have at most %1 characters.</source>
        <translation>El nombre de un jugador puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>There is already a player called %1. Please choose another name.</source>
        <translation>Ya hay un jugador llamado %1. Elige otro nombre.</translation>
    </message>
    <message>
        <source>A folder for this player cannot be made: the system reports &quot;%1&quot; for %2.</source>
        <translation>No se puede crear una carpeta para este jugador: el sistema indica &quot;%1&quot; para %2.</translation>
    </message>
    <message>
        <source>The player %1 is no longer there.</source>
        <translation>El jugador %1 ya no existe.</translation>
    </message>
    <message>
        <source>The player %1 cannot be removed: the system reports &quot;%2&quot; for %3.</source>
        <translation>No se puede eliminar al jugador %1: el sistema indica &quot;%2&quot; para %3.</translation>
    </message>
</context>
<context>
    <name>CPlopperApp</name>
    <message>
        <source>The player %1 is no longer there, so the game plays without a player.</source>
        <translation>El jugador %1 ya no existe, así que se juega sin jugador.</translation>
    </message>
</context>
<context>
    <name>CProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>No progress is kept for this game yet. Choose a player (Extras, Player...) and every level that player finishes is kept, to look back at here.</source>
        <translation>Todavía no se guarda el progreso de esta partida. Elige un jugador (Extras, Jugador...) y cada nivel que termine se guardará para que puedas repasarlo aquí.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Exportar el progreso</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Written:
%1
%2</source>
        <translation>Archivos guardados:
%1
%2</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>No se ha podido escribir %1.</translation>
    </message>
</context>
<context>
    <name>CProgressRecorder</name>
    <message>
        <source>The progress file could not be read. It was kept as %1 and a new one was started.</source>
        <translation>No se ha podido leer el archivo de progreso. Se ha guardado como %1 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>Another copy of the game is playing as this player, so this level&apos;s progress could not be kept yet. It will be kept with the next level, once the other copy is closed.</source>
        <translation>Otra copia del juego está jugando con este jugador, así que el progreso de este nivel aún no se ha podido guardar. Se guardará con el siguiente nivel, cuando se cierre la otra copia.</translation>
    </message>
    <message>
        <source>This level&apos;s progress could not be kept: the progress file cannot be written. The game plays on.</source>
        <translation>No se ha podido guardar el progreso de este nivel: no se puede escribir el archivo de progreso. El juego continúa.</translation>
    </message>
</context>
<context>
    <name>CQuestionForm</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Usage: %1 [--seed N] [--data-folder] [--demo DIR] [FILE]
Munchy Didu Algebra I: feed the frogs the bugs whose equations match their numbers.
The game keeps its high scores (MFALGI.plp) and equation settings (mfalggen.plp)
in the current directory, or, for a player chosen in Extras &gt; Player, in that
player&apos;s folder in the game&apos;s data folder.

  -h, --help     show this text and exit
  --version      show the version and exit
  --seed N       start the random source at N (0 to 4294967295) instead of the
                 time of day, so a game can be replayed exactly
  --data-folder  with no player chosen, keep the data files and the Extras
                 switches in the game&apos;s data folder instead of the current
                 directory, so nothing is written where the game was started
  --demo DIR     let the game play itself for one whole game, saving screenshots
                 of the moments that matter as PNG files in DIR, then exit
  FILE           open a game record saved with Ctrl+S once the game has started
</source>
        <translation>Uso: %1 [--seed N] [--data-folder] [--demo CARPETA] [ARCHIVO]
Munchy Didu Algebra I: dales a las ranas los insectos que valen su número.
El juego guarda sus récords (MFALGI.plp) y ajustes de ecuaciones (mfalggen.plp)
en la carpeta actual o, para un jugador elegido en Extras &gt; Jugador, en la
carpeta de ese jugador dentro de la carpeta de datos del juego.

  -h, --help     muestra este texto y sale
  --version      muestra la versión y sale
  --seed N       inicia el azar en N (de 0 a 4294967295) en lugar de la hora,
                 para poder repetir una partida exactamente
  --data-folder  sin jugador elegido, guarda archivos de datos y opciones de
                 Extras en la carpeta de datos del juego en lugar de la carpeta
                 actual, para no escribir nada donde se inició el juego
  --demo CARPETA juega solo una partida entera y guarda capturas de los
                 momentos importantes como archivos PNG en CARPETA; luego sale
  ARCHIVO        abre una partida guardada con Ctrl+S durante el juego
</translation>
    </message>
</context>
<context>
    <name>Data files</name>
    <message>
        <source>Your high scores</source>
        <translation>Tus récords</translation>
    </message>
    <message>
        <source>Your high score file was damaged; it is kept as it was in %1.</source>
        <translation>Tu archivo de récords estaba dañado; se conserva tal cual en %1.</translation>
    </message>
    <message>
        <source>Your equation settings</source>
        <translation>Tus ajustes de ecuaciones</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>no se ha podido escribir %1</translation>
    </message>
    <message>
        <source>the system reports &quot;%1&quot; for %2</source>
        <translation>el sistema indica &quot;%1&quot; para %2</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2.</source>
        <translation>%1 no se pueden guardar: %2.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Equation Settings</source>
        <translation>Ajustes de ecuaciones</translation>
    </message>
    <message>
        <source>Use  *  for multiplication</source>
        <translation>Usar  *  para multiplicar</translation>
    </message>
    <message>
        <source>Use  /  for division</source>
        <translation>Usar  /  para dividir</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Clear all five high scores? This cannot be undone.</source>
        <translation>¿Borrar los cinco récords? No se puede deshacer.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>Congratulations!

You made a new high score. 

Please enter your name:</source>
        <translation>¡Felicidades!

Has batido un récord. 

Escribe tu nombre:</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Escribe como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>No se ha podido abrir el documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>No se ha podido guardar el documento.</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Check the box to make the game harder...</source>
        <translation>Marca la casilla para que el juego sea más difícil...</translation>
    </message>
    <message>
        <source>Play Hard</source>
        <translation>Modo difícil</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Game sounds:</source>
        <translation>Sonidos del juego:</translation>
    </message>
    <message>
        <source>Use Game Sounds</source>
        <translation>Usar los sonidos del juego</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Equation Ranges</name>
    <message>
        <source>Addition  +</source>
        <translation>Suma  +</translation>
    </message>
    <message>
        <source>Subtraction  -</source>
        <translation>Resta  -</translation>
    </message>
    <message>
        <source>Multiplication  x</source>
        <translation>Multiplicación  x</translation>
    </message>
    <message>
        <source>Division  ÷</source>
        <translation>División  ÷</translation>
    </message>
    <message>
        <source>Positive results only</source>
        <translation>Solo resultados positivos</translation>
    </message>
    <message>
        <source>Three-term equations</source>
        <translation>Ecuaciones de tres términos</translation>
    </message>
    <message>
        <source>Absolute values  | |</source>
        <translation>Valores absolutos  | |</translation>
    </message>
    <message>
        <source>First term, from</source>
        <translation>Primer término, desde</translation>
    </message>
    <message>
        <source>First term, to</source>
        <translation>Primer término, hasta</translation>
    </message>
    <message>
        <source>Additional terms, from</source>
        <translation>Otros términos, desde</translation>
    </message>
    <message>
        <source>Additional terms, to</source>
        <translation>Otros términos, hasta</translation>
    </message>
    <message>
        <source>Equation Ranges</source>
        <translation>Rangos de números</translation>
    </message>
    <message>
        <source>First term</source>
        <translation>Primer término</translation>
    </message>
    <message>
        <source>Additional terms</source>
        <translation>Otros términos</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Valores iniciales</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Ecuaciones</translation>
    </message>
    <message>
        <source>from</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>%1: please type a whole number.</source>
        <translation>%1: escribe un número entero.</translation>
    </message>
    <message>
        <source>%1: please use a number from %2 to %3.</source>
        <translation>%1: usa un número de %2 a %3.</translation>
    </message>
    <message>
        <source>First term: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation>Primer término: el número &quot;desde&quot; no puede ser mayor que el número &quot;hasta&quot;.</translation>
    </message>
    <message>
        <source>Additional terms: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation>Otros términos: el número &quot;desde&quot; no puede ser mayor que el número &quot;hasta&quot;.</translation>
    </message>
    <message>
        <source>Operations: please tick at least one of %1.</source>
        <translation>Operaciones: marca al menos una de %1.</translation>
    </message>
    <message>
        <source>Additional terms: division needs a number here, other than 0, that divides a first term.</source>
        <translation>Otros términos: para dividir hace falta aquí un número distinto de 0 que divida a un primer término.</translation>
    </message>
    <message>
        <source>First term: these ranges give fewer than %1 different answers, and every frog needs its own. Please widen a range or tick another operation.</source>
        <translation>Primer término: estos rangos dan menos de %1 resultados distintos, y cada rana necesita el suyo. Amplía un rango o marca otra operación.</translation>
    </message>
</context>
<context>
    <name>Fair Deal</name>
    <message>
        <source>Fair Deal cannot deal fair levels from these equation ranges.
The bugs are dealt the usual way until the ranges allow it.</source>
        <translation>El Reparto justo no puede repartir niveles justos con estos rangos de números.
Los insectos se reparten como siempre hasta que los rangos lo permitan.</translation>
    </message>
</context>
<context>
    <name>Level screens</name>
    <message>
        <source>Accuracy Bonus:</source>
        <translation>Precisión:</translation>
    </message>
    <message>
        <source>Time Bonus:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Level %1 Score:</source>
        <translation>Puntos nivel %1:</translation>
    </message>
    <message>
        <source>D: %1</source>
        <translation>D: %1</translation>
    </message>
    <message>
        <source>YIPPEEEEEE!
Get ready for Level %1 ...</source>
        <translation>¡YUPIIIIIII!
Prepárate para el nivel %1 ...</translation>
    </message>
    <message>
        <source>OH NO!
You lost a level.</source>
        <translation>¡OH, NO!
Bajas un nivel.</translation>
    </message>
    <message>
        <source>OH NO!
You stay on level 1.</source>
        <translation>¡OH, NO!
Sigues en el nivel 1.</translation>
    </message>
    <message>
        <source>ARGH!
You just missed Level %1...</source>
        <translation>¡ARGH!
Casi llegas al nivel %1...</translation>
    </message>
    <message>
        <source>Congratulations! All your tadpoles are now frogs!</source>
        <translation>¡Felicidades! ¡Todos tus renacuajos ya son ranas!</translation>
    </message>
    <message>
        <source>

A free game from the Munchy Didu team

%1</source>
        <translation>

Un juego gratis del equipo Munchy Didu

%1</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Visítanos en %1</translation>
    </message>
    <message>
        <source>More games at %1</source>
        <translation>Más juegos en %1</translation>
    </message>
    <message>
        <source>Say hello at %1</source>
        <translation>Salúdanos en %1</translation>
    </message>
    <message>
        <source>Game news at %1</source>
        <translation>Novedades en %1</translation>
    </message>
    <message>
        <source>Find us at %1</source>
        <translation>Búscanos en %1</translation>
    </message>
    <message>
        <source>

A PERFECT GAME!

You passed every Level!</source>
        <translation>

¡PARTIDA PERFECTA!

¡Pasaste todos los niveles!</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>¡Fantástico!</translation>
    </message>
    <message>
        <source>Great job!</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>Superb!</source>
        <translation>¡Genial!</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>¡Excelente!</translation>
    </message>
    <message>
        <source>Terrific!</source>
        <translation>¡Súper!</translation>
    </message>
    <message>
        <source>Help your tadpoles become frogs!</source>
        <translation>¡Ayuda a tus renacuajos a ser ranas!</translation>
    </message>
    <message>
        <source>Get ready for Level %1 ...</source>
        <translation>Prepárate para el nivel %1 ...</translation>
    </message>
    <message numerus="yes">
        <source>%d Tadpoles left...</source>
        <comment>%d Tadpole left...</comment>
        <translation>
            <numerusform>Aún %d renacuajo...</numerusform>
            <numerusform>Aún %d renacuajos...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Pause the game; press P again to play</source>
        <translation>Pausa la partida; pulsa P otra vez para jugar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Equations</source>
        <translation>&amp;Ecuaciones</translation>
    </message>
    <message>
        <source>Modify Equation Generator Settings</source>
        <translation>Cambiar los ajustes del generador de ecuaciones</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Dificultad</translation>
    </message>
    <message>
        <source>Set game difficulty settings.</source>
        <translation>Ajustar la dificultad del juego.</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Turn Game Sounds On/Off</source>
        <translation>Activar o desactivar los sonidos del juego</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Display High Scores</source>
        <translation>Ver los récords</translation>
    </message>
    <message>
        <source>&amp;Big Pond</source>
        <translation>Estanque &amp;grande</translation>
    </message>
    <message>
        <source>Show the pond as large as the window allows</source>
        <translation>Muestra el estanque tan grande como permita la ventana</translation>
    </message>
    <message>
        <source>Equation &amp;Ranges...</source>
        <translation>&amp;Rangos de números...</translation>
    </message>
    <message>
        <source>Choose the operations and the numbers of the equations</source>
        <translation>Elige las operaciones y los números de las ecuaciones</translation>
    </message>
    <message>
        <source>&amp;Fair Deal</source>
        <translation>Reparto &amp;justo</translation>
    </message>
    <message>
        <source>Deal every level so that a can be worked out and every frog has a bug (from the next level on)</source>
        <translation>Reparte cada nivel para que se pueda hallar el valor de a y cada rana tenga su insecto (desde el siguiente nivel)</translation>
    </message>
    <message>
        <source>My &amp;Mistakes...</source>
        <translation>Mis &amp;errores...</translation>
    </message>
    <message>
        <source>Look back at this game&apos;s wrong bugs</source>
        <translation>Repasa los insectos equivocados de esta partida</translation>
    </message>
    <message>
        <source>Learning &amp;Help</source>
        <translation>&amp;Ayudita</translation>
    </message>
    <message>
        <source>Show what a wrong bug really equals and ring the selected frog</source>
        <translation>Muestra cuánto vale de verdad un insecto equivocado y rodea con un anillo la rana elegida</translation>
    </message>
    <message>
        <source>&amp;Calm Pond</source>
        <translation>Estanque &amp;tranquilo</translation>
    </message>
    <message>
        <source>Bugs and tadpoles at half speed, the time bonus draining at half the rate</source>
        <translation>Insectos y renacuajos a media velocidad; el bonus de tiempo se gasta el doble de lento</translation>
    </message>
    <message>
        <source>&amp;Instructions..</source>
        <translation>&amp;Instrucciones..</translation>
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
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Redibujar</translation>
    </message>
    <message>
        <source>&amp;Player...</source>
        <translation>J&amp;ugador...</translation>
    </message>
    <message>
        <source>Choose who plays: each player keeps their own high scores and settings</source>
        <translation>Elige quién juega: cada jugador tiene sus propios récords y ajustes</translation>
    </message>
    <message>
        <source>Pr&amp;ogress...</source>
        <translation>&amp;Progreso...</translation>
    </message>
    <message>
        <source>See the player&apos;s progress: games, accuracy by kind of equation, the equations missed</source>
        <translation>Mira el progreso del jugador: partidas, precisión por tipo de ecuación, ecuaciones falladas</translation>
    </message>
</context>
<context>
    <name>My Mistakes</name>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>The bug</source>
        <translation>El insecto</translation>
    </message>
    <message>
        <source>a was</source>
        <translation>a valía</translation>
    </message>
    <message>
        <source>It really is</source>
        <translation>En realidad vale</translation>
    </message>
    <message>
        <source>You fed it to</source>
        <translation>Se lo diste a</translation>
    </message>
    <message>
        <source>the frog with %1</source>
        <translation>la rana con el %1</translation>
    </message>
    <message>
        <source>No wrong bugs yet in this game. Well done!</source>
        <translation>Aún no hay insectos equivocados en esta partida. ¡Muy bien!</translation>
    </message>
    <message>
        <source>Wrong bugs in this game: %1. Each line shows what the bug really came to.</source>
        <translation>Insectos equivocados en esta partida: %1. Cada fila muestra cuánto valía de verdad el insecto.</translation>
    </message>
    <message>
        <source>My Mistakes</source>
        <translation>Mis errores</translation>
    </message>
    <message>
        <source>Game of</source>
        <translation>Partida del</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Todas las partidas</translation>
    </message>
    <message>
        <source>The game of %1 (%2)</source>
        <translation>La partida del %1 (%2)</translation>
    </message>
    <message>
        <source>Wrong bugs of your games, the newest first. Each line shows what the bug really came to.</source>
        <translation>Insectos equivocados de tus partidas, los más recientes primero. Cada fila muestra cuánto valía de verdad el insecto.</translation>
    </message>
</context>
<context>
    <name>Pond</name>
    <message>
        <source>Munchy</source>
        <translation>Glotona</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Press P to play</source>
        <translation>Pulsa P y juega</translation>
    </message>
    <message>
        <source>+5 Pts</source>
        <translation>+5 pts</translation>
    </message>
    <message>
        <source>-3 Pts</source>
        <translation>-3 pts</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Adding (+)</source>
        <translation>Sumar (+)</translation>
    </message>
    <message>
        <source>Taking away (-)</source>
        <translation>Restar (-)</translation>
    </message>
    <message>
        <source>Times (x)</source>
        <translation>Multiplicar (x)</translation>
    </message>
    <message>
        <source>Sharing (÷)</source>
        <translation>Repartir (÷)</translation>
    </message>
    <message>
        <source>Distance |...|</source>
        <translation>Distancia |...|</translation>
    </message>
    <message>
        <source>Three terms</source>
        <translation>Tres términos</translation>
    </message>
    <message>
        <source>not played yet</source>
        <translation>aún sin jugar</translation>
    </message>
    <message>
        <source>%1% right (%2 bugs, %3 wrong clicks)</source>
        <translation>%1&#xa0;% de aciertos (%2 insectos, %3 clics equivocados)</translation>
    </message>
    <message>
        <source>Accuracy by kind of equation</source>
        <translation>Precisión por tipo de ecuación</translation>
    </message>
    <message>
        <source>Accuracy in the last games (1 is the oldest)</source>
        <translation>Precisión en las últimas partidas (1 es la más antigua)</translation>
    </message>
    <message>
        <source>Equations most often missed</source>
        <translation>Ecuaciones falladas más a menudo</translation>
    </message>
    <message>
        <source>None. Well done!</source>
        <translation>Ninguna. ¡Muy bien!</translation>
    </message>
    <message>
        <source> (a was %1)</source>
        <translation> (el valor de a era %1)</translation>
    </message>
    <message>
        <source>%1: once</source>
        <translation>%1: una vez</translation>
    </message>
    <message>
        <source>%1: %2 times</source>
        <translation>%1: %2 veces</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progreso de %1</translation>
    </message>
    <message>
        <source>Games played: %1    Levels finished: %2    Highest level reached: %3</source>
        <translation>Partidas jugadas: %1    Niveles terminados: %2    Nivel más alto alcanzado: %3</translation>
    </message>
</context>
<context>
    <name>Sounds</name>
    <message>
        <source>Can&apos;t find resource</source>
        <translation>No se encuentra el recurso</translation>
    </message>
    <message>
        <source>Can&apos;t load resource</source>
        <translation>No se puede cargar el recurso</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>No se puede reproducir el sonido</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Munchy Didu(tm) Math Algebra (I)   Free to play and share at %1</source>
        <translation>Munchy Didu(tm) Math Algebra (I)   Gratis para jugar y compartir en %1</translation>
    </message>
</context>
</TS>
