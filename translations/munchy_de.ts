<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About this program</source>
        <translation>Über dieses Spiel</translation>
    </message>
    <message>
        <source>Didu:
Click on a  frog to make it Munchy, then click again on a bug to help the frog to eat the bug.</source>
        <translation>Didu:
Klick auf einen Frosch, damit er zum Mampfi wird, dann auf ein Insekt: Der Frosch frisst es.</translation>
    </message>
    <message>
        <source>Bug:
Help your frogs eat the right bugs by matching equations on the bugs to the corresponding solutions on the frogs. 

NOTE: First use your Noggin to figure out the value of the variable &apos;a&apos; in the equations on the bugs... then eat them!</source>
        <translation>Insekt:
Hilf deinen Fröschen, die richtigen Insekten zu fressen: Die Gleichung auf dem Insekt muss die Zahl auf dem Frosch ergeben. 

TIPP: Finde zuerst mit deinem Grips den Wert der Variablen &apos;a&apos; in den Gleichungen heraus ... dann guten Appetit!</translation>
    </message>
    <message>
        <source>Tadpole:
The more bugs your frog family eats, the more your tadpoles will turn into new frogs.</source>
        <translation>Kaulquappe:
Je mehr Insekten deine Froschfamilie frisst, desto mehr Kaulquappen werden zu neuen Fröschen.</translation>
    </message>
    <message>
        <source>Score Ball:
Your score and Time Bonus are shown on floating score balls during the game.</source>
        <translation>Punkteball:
Deine Punkte und deinen Zeitbonus zeigen im Spiel schwimmende Punktebälle.</translation>
    </message>
    <message>
        <source>Stuck? Learning Help in the Extras menu shows what a wrong bug really equals.</source>
        <translation>Festgefahren? Die Lernhilfe im Menü Extras zeigt, was ein falsches Insekt wirklich ergibt.</translation>
    </message>
    <message>
        <source>SET YOUR DISPLAY TO MORE THAN 256 COLORS!</source>
        <translation>STELL DEINEN BILDSCHIRM AUF MEHR ALS 256 FARBEN!</translation>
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
        <translation>Spieler %1 mitsamt Bestenliste und Einstellungen entfernen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Play as</source>
        <translation>Spielen als</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Entfernen...</translation>
    </message>
    <message>
        <source>No Player</source>
        <translation>Ohne Spieler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Nobody has chosen a name yet: the game keeps the shared scores and settings.
Choose a player, or make a new one.</source>
        <translation>Noch hat niemand einen Namen gewählt: Das Spiel nutzt die gemeinsame Bestenliste und die gemeinsamen Einstellungen.
Wähl einen Spieler aus oder leg einen neuen an.</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Jetzt spielt: %1</translation>
    </message>
</context>
<context>
    <name>CPlayerNameForm</name>
    <message>
        <source>Rename Player</source>
        <translation>Spieler umbenennen</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <source>The player&apos;s name:</source>
        <translation>Name des Spielers:</translation>
    </message>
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
    <name>CPlayerRoster</name>
    <message>
        <source>The player&apos;s name cannot be saved in %1.</source>
        <translation>Der Name des Spielers lässt sich nicht in %1 speichern.</translation>
    </message>
    <message>
        <source>Please type a name for the player.</source>
        <translation>Bitte gib einen Namen für den Spieler ein.</translation>
    </message>
    <message>
        <source>A player&apos;s name can have at most %1 characters.</source>
        <translation>Ein Spielername darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>There is already a player called %1. Please choose another name.</source>
        <translation>Es gibt schon einen Spieler namens %1. Bitte wähl einen anderen Namen.</translation>
    </message>
    <message>
        <source>A folder for this player cannot be made: the system reports &quot;%1&quot; for %2.</source>
        <translation>Für diesen Spieler lässt sich kein Ordner anlegen: Das System meldet „%1“ für %2.</translation>
    </message>
    <message>
        <source>The player %1 is no longer there.</source>
        <translation>Den Spieler %1 gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>The player %1 cannot be removed: the system reports &quot;%2&quot; for %3.</source>
        <translation>Spieler %1 lässt sich nicht entfernen: Das System meldet „%2“ für %3.</translation>
    </message>
</context>
<context>
    <name>CPlopperApp</name>
    <message>
        <source>The player %1 is no longer there, so the game plays without a player.</source>
        <translation>Den Spieler %1 gibt es nicht mehr, deshalb wird ohne Spieler gespielt.</translation>
    </message>
</context>
<context>
    <name>CProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>No progress is kept for this game yet. Choose a player (Extras, Player...) and every level that player finishes is kept, to look back at here.</source>
        <translation>Für dieses Spiel wird noch kein Fortschritt aufbewahrt. Wähl einen Spieler (Extras, Spieler...), dann wird jedes geschaffte Level aufbewahrt, und du kannst es dir hier ansehen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Fortschritt exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Written:
%1
%2</source>
        <translation>Gespeichert:
%1
%2</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>CProgressRecorder</name>
    <message>
        <source>The progress file could not be read. It was kept as %1 and a new one was started.</source>
        <translation>Die Fortschrittsdatei ließ sich nicht lesen. Sie wurde als %1 aufbewahrt, und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>Another copy of the game is playing as this player, so this level&apos;s progress could not be kept yet. It will be kept with the next level, once the other copy is closed.</source>
        <translation>Eine andere Kopie des Spiels spielt gerade als dieser Spieler, deshalb konnte der Fortschritt dieses Levels noch nicht aufbewahrt werden. Das passiert mit dem nächsten Level, sobald die andere Kopie geschlossen ist.</translation>
    </message>
    <message>
        <source>This level&apos;s progress could not be kept: the progress file cannot be written. The game plays on.</source>
        <translation>Der Fortschritt dieses Levels konnte nicht aufbewahrt werden: Die Fortschrittsdatei lässt sich nicht schreiben. Das Spiel geht weiter.</translation>
    </message>
</context>
<context>
    <name>CQuestionForm</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Aufruf: %1 [--seed N] [--data-folder] [--demo ORDNER] [DATEI]
Munchy Didu Algebra I: Gib den Fröschen die Insekten, die ihre Zahlen ergeben.
Das Spiel legt seine Bestenliste (MFALGI.plp) und Gleichungs-Einstellungen
(mfalggen.plp) im aktuellen Verzeichnis ab oder, für einen in Extras &gt; Spieler
gewählten Spieler, in dessen Ordner im Datenordner des Spiels.

  -h, --help     diesen Text zeigen und beenden
  --version      die Version zeigen und beenden
  --seed N       den Zufall mit N (0 bis 4294967295) statt mit der Uhrzeit
                 starten, damit sich ein Spiel genau wiederholen lässt
  --data-folder  ohne gewählten Spieler die Datendateien und Extras-Schalter im
                 Datenordner des Spiels statt im aktuellen Verzeichnis ablegen,
                 damit am Startort des Spiels nichts geschrieben wird
  --demo ORDNER  das Spiel eine ganze Partie allein spielen lassen, Screenshots
                 wichtiger Momente als PNG in ORDNER speichern, dann beenden
  DATEI          einen im Spiel mit Strg+S gespeicherten Spielstand öffnen
</translation>
    </message>
</context>
<context>
    <name>Data files</name>
    <message>
        <source>Your high scores</source>
        <translation>Deine Bestenliste</translation>
    </message>
    <message>
        <source>Your high score file was damaged; it is kept as it was in %1.</source>
        <translation>Die Datei deiner Bestenliste war beschädigt; sie wird unverändert in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Your equation settings</source>
        <translation>Deine Gleichungs-Einstellungen</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the system reports &quot;%1&quot; for %2</source>
        <translation>das System meldet „%1“ für %2</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2.</source>
        <translation>Speichern nicht möglich (%1): %2.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Equation Settings</source>
        <translation>Gleichungs-Einstellungen</translation>
    </message>
    <message>
        <source>Use  *  for multiplication</source>
        <translation>*  für die Multiplikation verwenden</translation>
    </message>
    <message>
        <source>Use  /  for division</source>
        <translation>/  für die Division verwenden</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Clear all five high scores? This cannot be undone.</source>
        <translation>Alle fünf Einträge der Bestenliste löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Neuer Rekord</translation>
    </message>
    <message>
        <source>Congratulations!

You made a new high score. 

Please enter your name:</source>
        <translation>Glückwunsch!

Du hast einen neuen Rekord aufgestellt. 

Bitte gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte gib höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Der Spielstand konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Der Spielstand konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Check the box to make the game harder...</source>
        <translation>Setz das Häkchen, um das Spiel schwerer zu machen ...</translation>
    </message>
    <message>
        <source>Play Hard</source>
        <translation>Schwer spielen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Game sounds:</source>
        <translation>Spieltöne:</translation>
    </message>
    <message>
        <source>Use Game Sounds</source>
        <translation>Spieltöne einschalten</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>Equation Ranges</name>
    <message>
        <source>Addition  +</source>
        <translation>Addition  +</translation>
    </message>
    <message>
        <source>Subtraction  -</source>
        <translation>Subtraktion  -</translation>
    </message>
    <message>
        <source>Multiplication  x</source>
        <translation>Multiplikation  x</translation>
    </message>
    <message>
        <source>Division  ÷</source>
        <translation>Division  ÷</translation>
    </message>
    <message>
        <source>Positive results only</source>
        <translation>Nur positive Ergebnisse</translation>
    </message>
    <message>
        <source>Three-term equations</source>
        <translation>Gleichungen mit drei Termen</translation>
    </message>
    <message>
        <source>Absolute values  | |</source>
        <translation>Beträge  | |</translation>
    </message>
    <message>
        <source>First term, from</source>
        <translation>Erster Term, von</translation>
    </message>
    <message>
        <source>First term, to</source>
        <translation>Erster Term, bis</translation>
    </message>
    <message>
        <source>Additional terms, from</source>
        <translation>Weitere Terme, von</translation>
    </message>
    <message>
        <source>Additional terms, to</source>
        <translation>Weitere Terme, bis</translation>
    </message>
    <message>
        <source>Equation Ranges</source>
        <translation>Zahlenbereiche</translation>
    </message>
    <message>
        <source>First term</source>
        <translation>Erster Term</translation>
    </message>
    <message>
        <source>Additional terms</source>
        <translation>Weitere Terme</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Rechenarten</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Gleichungen</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>%1: please type a whole number.</source>
        <translation>%1: Bitte gib eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>%1: please use a number from %2 to %3.</source>
        <translation>%1: Bitte nimm eine Zahl von %2 bis %3.</translation>
    </message>
    <message>
        <source>First term: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation>Erster Term: Die „von“-Zahl darf nicht größer sein als die „bis“-Zahl.</translation>
    </message>
    <message>
        <source>Additional terms: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation>Weitere Terme: Die „von“-Zahl darf nicht größer sein als die „bis“-Zahl.</translation>
    </message>
    <message>
        <source>Operations: please tick at least one of %1.</source>
        <translation>Rechenarten: Bitte kreuz mindestens eine von %1 an.</translation>
    </message>
    <message>
        <source>Additional terms: division needs a number here, other than 0, that divides a first term.</source>
        <translation>Weitere Terme: Für die Division braucht es hier eine Zahl außer 0, die einen ersten Term teilt.</translation>
    </message>
    <message>
        <source>First term: these ranges give fewer than %1 different answers, and every frog needs its own. Please widen a range or tick another operation.</source>
        <translation>Erster Term: Diese Bereiche ergeben weniger als %1 verschiedene Ergebnisse, aber jeder Frosch braucht sein eigenes. Bitte vergrößere einen Bereich oder kreuz eine weitere Rechenart an.</translation>
    </message>
</context>
<context>
    <name>Fair Deal</name>
    <message>
        <source>Fair Deal cannot deal fair levels from these equation ranges.
The bugs are dealt the usual way until the ranges allow it.</source>
        <translation>Die faire Verteilung kann aus diesen Zahlenbereichen keine fairen Level austeilen.
Die Insekten werden wie gewohnt verteilt, bis die Bereiche es erlauben.</translation>
    </message>
</context>
<context>
    <name>Level screens</name>
    <message>
        <source>Accuracy Bonus:</source>
        <translation>Trefferbonus:</translation>
    </message>
    <message>
        <source>Time Bonus:</source>
        <translation>Zeitbonus:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Level %1 Score:</source>
        <translation>Punkte in Level %1:</translation>
    </message>
    <message>
        <source>D: %1</source>
        <translation>D: %1</translation>
    </message>
    <message>
        <source>YIPPEEEEEE!
Get ready for Level %1 ...</source>
        <translation>JIPPIEEEEEE!
Mach dich bereit für Level %1 ...</translation>
    </message>
    <message>
        <source>OH NO!
You lost a level.</source>
        <translation>OH NEIN!
Du hast ein Level verloren.</translation>
    </message>
    <message>
        <source>OH NO!
You stay on level 1.</source>
        <translation>OH NEIN!
Du bleibst auf Level 1.</translation>
    </message>
    <message>
        <source>ARGH!
You just missed Level %1...</source>
        <translation>ARGH!
Level %1 ganz knapp verpasst ...</translation>
    </message>
    <message>
        <source>Congratulations! All your tadpoles are now frogs!</source>
        <translation>Super! Alle deine Kaulquappen sind jetzt Frösche!</translation>
    </message>
    <message>
        <source>

A free game from the Munchy Didu team

%1</source>
        <translation>

Ein kostenloses Spiel vom Munchy-Didu-Team

%1</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Besuch uns auf %1</translation>
    </message>
    <message>
        <source>More games at %1</source>
        <translation>Mehr Spiele auf %1</translation>
    </message>
    <message>
        <source>Say hello at %1</source>
        <translation>Sag hallo auf %1</translation>
    </message>
    <message>
        <source>Game news at %1</source>
        <translation>Spiele-News auf %1</translation>
    </message>
    <message>
        <source>Find us at %1</source>
        <translation>Du findest uns auf %1</translation>
    </message>
    <message>
        <source>

A PERFECT GAME!

You passed every Level!</source>
        <translation>

EIN PERFEKTES SPIEL!

Du hast jedes Level geschafft!</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>Fantastisch!</translation>
    </message>
    <message>
        <source>Great job!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Superb!</source>
        <translation>Super!</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Ausgezeichnet!</translation>
    </message>
    <message>
        <source>Terrific!</source>
        <translation>Klasse!</translation>
    </message>
    <message>
        <source>Help your tadpoles become frogs!</source>
        <translation>Hilf deinen Kaulquappen, Frösche zu werden!</translation>
    </message>
    <message>
        <source>Get ready for Level %1 ...</source>
        <translation>Mach dich bereit für Level %1 ...</translation>
    </message>
    <message numerus="yes">
        <source>%d Tadpoles left...</source>
        <comment>%d Tadpole left...</comment>
        <translation>
            <numerusform>%d Kaulquappe übrig ...</numerusform>
            <numerusform>%d Kaulquappen übrig ...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause the game; press P again to play</source>
        <translation>Spiel anhalten; drück noch einmal P zum Weiterspielen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Equations</source>
        <translation>&amp;Gleichungen</translation>
    </message>
    <message>
        <source>Modify Equation Generator Settings</source>
        <translation>Einstellungen der Gleichungen ändern</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Schwierigkeit</translation>
    </message>
    <message>
        <source>Set game difficulty settings.</source>
        <translation>Die Schwierigkeit des Spiels einstellen.</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Turn Game Sounds On/Off</source>
        <translation>Spieltöne ein- oder ausschalten</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Display High Scores</source>
        <translation>Die Bestenliste zeigen</translation>
    </message>
    <message>
        <source>&amp;Big Pond</source>
        <translation>&amp;Großer Teich</translation>
    </message>
    <message>
        <source>Show the pond as large as the window allows</source>
        <translation>Den Teich so groß zeigen, wie das Fenster es erlaubt</translation>
    </message>
    <message>
        <source>Equation &amp;Ranges...</source>
        <translation>&amp;Zahlenbereiche...</translation>
    </message>
    <message>
        <source>Choose the operations and the numbers of the equations</source>
        <translation>Rechenarten und Zahlen der Gleichungen wählen</translation>
    </message>
    <message>
        <source>&amp;Fair Deal</source>
        <translation>&amp;Faire Verteilung</translation>
    </message>
    <message>
        <source>Deal every level so that a can be worked out and every frog has a bug (from the next level on)</source>
        <translation>Jedes Level so austeilen, dass sich a ausrechnen lässt und jeder Frosch ein Insekt hat (ab dem nächsten Level)</translation>
    </message>
    <message>
        <source>My &amp;Mistakes...</source>
        <translation>&amp;Meine Fehler...</translation>
    </message>
    <message>
        <source>Look back at this game&apos;s wrong bugs</source>
        <translation>Die falschen Insekten dieses Spiels ansehen</translation>
    </message>
    <message>
        <source>Learning &amp;Help</source>
        <translation>&amp;Lernhilfe</translation>
    </message>
    <message>
        <source>Show what a wrong bug really equals and ring the selected frog</source>
        <translation>Zeigen, was ein falsches Insekt wirklich ergibt, und den gewählten Frosch einkreisen</translation>
    </message>
    <message>
        <source>&amp;Calm Pond</source>
        <translation>&amp;Ruhiger Teich</translation>
    </message>
    <message>
        <source>Bugs and tadpoles at half speed, the time bonus draining at half the rate</source>
        <translation>Insekten und Kaulquappen halb so schnell, der Zeitbonus sinkt halb so schnell</translation>
    </message>
    <message>
        <source>&amp;Instructions..</source>
        <translation>&amp;Anleitung..</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Neu zeichnen</translation>
    </message>
    <message>
        <source>&amp;Player...</source>
        <translation>S&amp;pieler...</translation>
    </message>
    <message>
        <source>Choose who plays: each player keeps their own high scores and settings</source>
        <translation>Wählen, wer spielt: Jeder Spieler hat seine eigene Bestenliste und eigene Einstellungen</translation>
    </message>
    <message>
        <source>Pr&amp;ogress...</source>
        <translation>F&amp;ortschritt...</translation>
    </message>
    <message>
        <source>See the player&apos;s progress: games, accuracy by kind of equation, the equations missed</source>
        <translation>Den Fortschritt des Spielers ansehen: Spiele, Trefferquote nach Art der Gleichung, falsch gelöste Gleichungen</translation>
    </message>
</context>
<context>
    <name>My Mistakes</name>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>The bug</source>
        <translation>Das Insekt</translation>
    </message>
    <message>
        <source>a was</source>
        <translation>a war</translation>
    </message>
    <message>
        <source>It really is</source>
        <translation>Es ergibt wirklich</translation>
    </message>
    <message>
        <source>You fed it to</source>
        <translation>Gefressen von</translation>
    </message>
    <message>
        <source>the frog with %1</source>
        <translation>dem Frosch mit %1</translation>
    </message>
    <message>
        <source>No wrong bugs yet in this game. Well done!</source>
        <translation>Noch keine falschen Insekten in diesem Spiel. Gut gemacht!</translation>
    </message>
    <message>
        <source>Wrong bugs in this game: %1. Each line shows what the bug really came to.</source>
        <translation>Falsche Insekten in diesem Spiel: %1. Jede Zeile zeigt, was das Insekt wirklich ergab.</translation>
    </message>
    <message>
        <source>My Mistakes</source>
        <translation>Meine Fehler</translation>
    </message>
    <message>
        <source>Game of</source>
        <translation>Spiel vom</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>The game of %1 (%2)</source>
        <translation>Das Spiel vom %1 (%2)</translation>
    </message>
    <message>
        <source>Wrong bugs of your games, the newest first. Each line shows what the bug really came to.</source>
        <translation>Falsche Insekten deiner Spiele, die neuesten zuerst. Jede Zeile zeigt, was das Insekt wirklich ergab.</translation>
    </message>
</context>
<context>
    <name>Pond</name>
    <message>
        <source>Munchy</source>
        <translation>Mampfi</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Press P to play</source>
        <translation>Drück P zum Spielen</translation>
    </message>
    <message>
        <source>+5 Pts</source>
        <translation>+5 Pkt.</translation>
    </message>
    <message>
        <source>-3 Pts</source>
        <translation>-3 Pkt.</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Adding (+)</source>
        <translation>Zusammenzählen (+)</translation>
    </message>
    <message>
        <source>Taking away (-)</source>
        <translation>Abziehen (-)</translation>
    </message>
    <message>
        <source>Times (x)</source>
        <translation>Malnehmen (x)</translation>
    </message>
    <message>
        <source>Sharing (÷)</source>
        <translation>Teilen (÷)</translation>
    </message>
    <message>
        <source>Distance |...|</source>
        <translation>Abstand |...|</translation>
    </message>
    <message>
        <source>Three terms</source>
        <translation>Drei Terme</translation>
    </message>
    <message>
        <source>not played yet</source>
        <translation>noch nicht gespielt</translation>
    </message>
    <message>
        <source>%1% right (%2 bugs, %3 wrong clicks)</source>
        <translation>%1&#xa0;% richtig (%2 Insekten, %3 falsche Klicks)</translation>
    </message>
    <message>
        <source>Accuracy by kind of equation</source>
        <translation>Trefferquote nach Art der Gleichung</translation>
    </message>
    <message>
        <source>Accuracy in the last games (1 is the oldest)</source>
        <translation>Trefferquote in den letzten Spielen (1 ist das älteste)</translation>
    </message>
    <message>
        <source>Equations most often missed</source>
        <translation>Am häufigsten falsch gelöste Gleichungen</translation>
    </message>
    <message>
        <source>None. Well done!</source>
        <translation>Keine. Gut gemacht!</translation>
    </message>
    <message>
        <source> (a was %1)</source>
        <translation> (a war %1)</translation>
    </message>
    <message>
        <source>%1: once</source>
        <translation>%1: einmal</translation>
    </message>
    <message>
        <source>%1: %2 times</source>
        <translation>%1: %2-mal</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
    <message>
        <source>Games played: %1    Levels finished: %2    Highest level reached: %3</source>
        <translation>Gespielte Spiele: %1    Geschaffte Level: %2    Höchstes erreichtes Level: %3</translation>
    </message>
</context>
<context>
    <name>Sounds</name>
    <message>
        <source>Can&apos;t find resource</source>
        <translation>Ressource nicht gefunden</translation>
    </message>
    <message>
        <source>Can&apos;t load resource</source>
        <translation>Ressource lässt sich nicht laden</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>Ton lässt sich nicht abspielen</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Munchy Didu(tm) Math Algebra (I)   Free to play and share at %1</source>
        <translation>Munchy Didu(tm) Math Algebra (I)   Kostenlos spielen und teilen: %1</translation>
    </message>
</context>
</TS>
