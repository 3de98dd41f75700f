<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>About this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Didu:
Click on a  frog to make it Munchy, then click again on a bug to help the frog to eat the bug.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bug:
Help your frogs eat the right bugs by matching equations on the bugs to the corresponding solutions on the frogs. 

NOTE: First use your Noggin to figure out the value of the variable &apos;a&apos; in the equations on the bugs... then eat them!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tadpole:
The more bugs your frog family eats, the more your tadpoles will turn into new frogs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score Ball:
Your score and Time Bonus are shown on floating score balls during the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stuck? Learning Help in the Extras menu shows what a wrong bug really equals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET YOUR DISPLAY TO MORE THAN 256 COLORS!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Munchy Didu Games
The Old Boathouse, 1 Lily Pad Lane
Pondsbury PB1 2LP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Usage: %1 [--seed N] [--demo DIR] [FILE]
Munchy Didu Algebra I: feed the frogs the bugs whose equations match their numbers.
The game keeps its high scores (MFALGI.plp) and equation settings (mfalggen.plp)
in the current directory.

  -h, --help     show this text and exit
  --version      show the version and exit
  --seed N       start the random source at N (0 to 4294967295) instead of the
                 time of day, so a game can be replayed exactly
  --demo DIR     let the game play itself for one whole game, saving screenshots
                 of the moments that matter as PNG files in DIR, then exit
  FILE           open a game record saved with Ctrl+S once the game has started
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data files</name>
    <message>
        <source>Your high scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your high score file was damaged; it is kept as it was in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your equation settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system reports &quot;%1&quot; for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use  *  for multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use  /  for division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all five high scores? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations!

You made a new high score. 

Please enter your name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the box to make the game harder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game sounds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Game Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Equation Ranges</name>
    <message>
        <source>Addition  +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction  -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication  x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division  ÷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive results only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-term equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute values  | |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First term, from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First term, to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional terms, from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional terms, to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: please type a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: please use a number from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First term: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional terms: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations: please tick at least one of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional terms: division needs a number here, other than 0, that divides a first term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First term: these ranges give fewer than %1 different answers, and every frog needs its own. Please widen a range or tick another operation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fair Deal</name>
    <message>
        <source>Fair Deal cannot deal fair levels from these equation ranges.
The bugs are dealt the usual way until the ranges allow it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Level screens</name>
    <message>
        <source>Accuracy Bonus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Bonus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YIPPEEEEEE!
Get ready for Level %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OH NO!
You lost a level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OH NO!
You stay on level 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARGH!
You just missed Level %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations! All your tadpoles are now frogs!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

A free game from the Munchy Didu team

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More games at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say hello at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game news at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find us at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

A PERFECT GAME!

You passed every Level!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great job!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superb!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrific!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help your tadpoles become frogs!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get ready for Level %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%d Tadpoles left...</source>
        <comment>%d Tadpole left...</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the game; press P again to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Equation Generator Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set game difficulty settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Game Sounds On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Big Pond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the pond as large as the window allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation &amp;Ranges...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the operations and the numbers of the equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fair Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal every level so that a can be worked out and every frog has a bug (from the next level on)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My &amp;Mistakes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look back at this game&apos;s wrong bugs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show what a wrong bug really equals and ring the selected frog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calm Pond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bugs and tadpoles at half speed, the time bonus draining at half the rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instructions..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>My Mistakes</name>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It really is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You fed it to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frog with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No wrong bugs yet in this game. Well done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong bugs in this game: %1. Each line shows what the bug really came to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Mistakes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pond</name>
    <message>
        <source>Munchy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press P to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+5 Pts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-3 Pts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sounds</name>
    <message>
        <source>Can&apos;t find resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t load resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Munchy Didu(tm) Math Algebra (I)   Free to play and share at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
