<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>About</name>
    <message>
        <source>About this program</source>
        <translation>Over dit programma</translation>
    </message>
    <message>
        <source>Didu:
Click on a  frog to make it Munchy, then click again on a bug to help the frog to eat the bug.</source>
        <translation>Didu:
Klik op een kikker, dan wordt hij een Smulbek. Klik daarna op een insect en de kikker eet het op.</translation>
    </message>
    <message>
        <source>Bug:
Help your frogs eat the right bugs by matching equations on the bugs to the corresponding solutions on the frogs. 

NOTE: First use your Noggin to figure out the value of the variable &apos;a&apos; in the equations on the bugs... then eat them!</source>
        <translation>Insect:
Help je kikkers de goede insecten te eten: de vergelijking op het insect moet uitkomen op het getal van de kikker. 

TIP: Gebruik eerst je knikker en reken uit wat de variabele &apos;a&apos; in de vergelijkingen is... en dan smullen maar!</translation>
    </message>
    <message>
        <source>Tadpole:
The more bugs your frog family eats, the more your tadpoles will turn into new frogs.</source>
        <translation>Kikkervisje:
Hoe meer insecten je kikkerfamilie eet, hoe meer kikkervisjes nieuwe kikkers worden.</translation>
    </message>
    <message>
        <source>Score Ball:
Your score and Time Bonus are shown on floating score balls during the game.</source>
        <translation>Scorebal:
Je score en je tijdbonus zie je tijdens het spel op zwevende scoreballen.</translation>
    </message>
    <message>
        <source>Stuck? Learning Help in the Extras menu shows what a wrong bug really equals.</source>
        <translation>Zit je vast? Leerhulp in het menu Extra laat zien wat een verkeerd insect echt is.</translation>
    </message>
    <message>
        <source>SET YOUR DISPLAY TO MORE THAN 256 COLORS!</source>
        <translation>ZET JE SCHERM OP MEER DAN 256 KLEUREN!</translation>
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
        <translation>Speler %1 verwijderen, met alle scores en instellingen? Dit kun je niet ongedaan maken.</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Play as</source>
        <translation>Spelen als</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nieuw...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Hernoemen...</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Verwijderen...</translation>
    </message>
    <message>
        <source>No Player</source>
        <translation>Geen speler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Nobody has chosen a name yet: the game keeps the shared scores and settings.
Choose a player, or make a new one.</source>
        <translation>Er is nog geen naam gekozen: het spel gebruikt de gedeelde scores en instellingen.
Kies een speler of maak een nieuwe.</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Nu speelt: %1</translation>
    </message>
</context>
<context>
    <name>CPlayerNameForm</name>
    <message>
        <source>Rename Player</source>
        <translation>Speler hernoemen</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nieuwe speler</translation>
    </message>
    <message>
        <source>The player&apos;s name:</source>
        <translation>Naam van de speler:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CPlayerRoster</name>
    <message>
        <source>The player&apos;s name cannot be saved in %1.</source>
        <translation>De naam van de speler kan niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Please type a name for the player.</source>
        <translation>Typ een naam voor de speler.</translation>
    </message>
    <message>
        <source>A player&apos;s name can have at most %1 characters.</source>
        <translation>De naam van een speler mag hoogstens %1 tekens hebben.</translation>
    </message>
    <message>
        <source>There is already a player called %1. Please choose another name.</source>
        <translation>Er is al een speler met de naam %1. Kies een andere naam.</translation>
    </message>
    <message>
        <source>A folder for this player cannot be made: the system reports &quot;%1&quot; for %2.</source>
        <translation>Er kan geen map voor deze speler worden gemaakt: het systeem meldt &quot;%1&quot; voor %2.</translation>
    </message>
    <message>
        <source>The player %1 is no longer there.</source>
        <translation>Speler %1 bestaat niet meer.</translation>
    </message>
    <message>
        <source>The player %1 cannot be removed: the system reports &quot;%2&quot; for %3.</source>
        <translation>Speler %1 kan niet worden verwijderd: het systeem meldt &quot;%2&quot; voor %3.</translation>
    </message>
</context>
<context>
    <name>CPlopperApp</name>
    <message>
        <source>The player %1 is no longer there, so the game plays without a player.</source>
        <translation>Speler %1 bestaat niet meer, dus het spel gaat verder zonder speler.</translation>
    </message>
</context>
<context>
    <name>CProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>No progress is kept for this game yet. Choose a player (Extras, Player...) and every level that player finishes is kept, to look back at here.</source>
        <translation>Voor dit spel wordt nog geen voortgang bijgehouden. Kies een speler (Extra, Speler...): dan wordt elk level dat die speler afmaakt bewaard, zodat je het hier kunt terugzien.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Voortgang exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Written:
%1
%2</source>
        <translation>Opgeslagen:
%1
%2</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>CProgressRecorder</name>
    <message>
        <source>The progress file could not be read. It was kept as %1 and a new one was started.</source>
        <translation>Het voortgangsbestand kon niet worden gelezen. Het is bewaard als %1 en er is een nieuw begonnen.</translation>
    </message>
    <message>
        <source>Another copy of the game is playing as this player, so this level&apos;s progress could not be kept yet. It will be kept with the next level, once the other copy is closed.</source>
        <translation>Er speelt nog een kopie van het spel als deze speler, dus de voortgang van dit level kon nog niet worden bewaard. Dat gebeurt bij het volgende level, zodra de andere kopie gesloten is.</translation>
    </message>
    <message>
        <source>This level&apos;s progress could not be kept: the progress file cannot be written. The game plays on.</source>
        <translation>De voortgang van dit level kon niet worden bewaard: het voortgangsbestand kan niet worden geschreven. Het spel gaat gewoon door.</translation>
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
        <translation>Nee</translation>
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
        <translation>Gebruik: %1 [--seed N] [--data-folder] [--demo MAP] [BESTAND]
Munchy Didu Algebra I: geef de kikkers de insecten die uitkomen op hun getal.
Het spel bewaart de topscores (MFALGI.plp) en de instellingen van de
vergelijkingen (mfalggen.plp) in de huidige map of, voor een speler gekozen in
Extra &gt; Speler, in de map van die speler in de gegevensmap van het spel.

  -h, --help     toon deze tekst en stop
  --version      toon de versie en stop
  --seed N       start de toevalsgenerator bij N (0 tot en met 4294967295) in
                 plaats van bij de tijd van de dag, zodat een spel precies zo
                 opnieuw gespeeld kan worden
  --data-folder  zonder gekozen speler: bewaar de gegevensbestanden en de
                 schakelaars van Extra in de gegevensmap van het spel in plaats
                 van in de huidige map, zodat er niets wordt geschreven waar
                 het spel is gestart
  --demo MAP     laat het spel zichzelf een heel spel spelen, sla
                 schermafdrukken van de belangrijke momenten op als
                 PNG-bestanden in MAP en stop dan
  BESTAND        open een spelopname die met Ctrl+S is bewaard nadat het spel
                 was begonnen
</translation>
    </message>
</context>
<context>
    <name>Data files</name>
    <message>
        <source>Your high scores</source>
        <translation>je topscores</translation>
    </message>
    <message>
        <source>Your high score file was damaged; it is kept as it was in %1.</source>
        <translation>Het bestand met je topscores was beschadigd; het is bewaard zoals het was in %1.</translation>
    </message>
    <message>
        <source>Your equation settings</source>
        <translation>je instellingen van de vergelijkingen</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 is alleen-lezen</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the system reports &quot;%1&quot; for %2</source>
        <translation>het systeem meldt &quot;%1&quot; voor %2</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2.</source>
        <translation>Opslaan van %1 lukt niet: %2.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Equation Settings</source>
        <translation>Instellingen vergelijkingen</translation>
    </message>
    <message>
        <source>Use  *  for multiplication</source>
        <translation>Gebruik  *  als keerteken</translation>
    </message>
    <message>
        <source>Use  /  for division</source>
        <translation>Gebruik  /  als deelteken</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Tekens</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Clear all five high scores? This cannot be undone.</source>
        <translation>Alle vijf topscores wissen? Dit kun je niet ongedaan maken.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nieuwe topscore</translation>
    </message>
    <message>
        <source>Congratulations!

You made a new high score. 

Please enter your name:</source>
        <translation>Gefeliciteerd!

Je hebt een nieuwe topscore! 

Typ hier je naam:</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Typ niet meer dan %1 tekens.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Openen van het document mislukt.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Opslaan van het document mislukt.</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Check the box to make the game harder...</source>
        <translation>Vink het vakje aan om het spel moeilijker te maken...</translation>
    </message>
    <message>
        <source>Play Hard</source>
        <translation>Moeilijk spelen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Game sounds:</source>
        <translation>Spelgeluiden:</translation>
    </message>
    <message>
        <source>Use Game Sounds</source>
        <translation>Spelgeluiden aan</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>Equation Ranges</name>
    <message>
        <source>Addition  +</source>
        <translation>Optellen  +</translation>
    </message>
    <message>
        <source>Subtraction  -</source>
        <translation>Aftrekken  -</translation>
    </message>
    <message>
        <source>Multiplication  x</source>
        <translation>Vermenigvuldigen  x</translation>
    </message>
    <message>
        <source>Division  ÷</source>
        <translation>Delen  ÷</translation>
    </message>
    <message>
        <source>Positive results only</source>
        <translation>Alleen positieve uitkomsten</translation>
    </message>
    <message>
        <source>Three-term equations</source>
        <translation>Vergelijkingen met drie termen</translation>
    </message>
    <message>
        <source>Absolute values  | |</source>
        <translation>Absolute waarden  | |</translation>
    </message>
    <message>
        <source>First term, from</source>
        <translation>Eerste term, van</translation>
    </message>
    <message>
        <source>First term, to</source>
        <translation>Eerste term, tot</translation>
    </message>
    <message>
        <source>Additional terms, from</source>
        <translation>Overige termen, van</translation>
    </message>
    <message>
        <source>Additional terms, to</source>
        <translation>Overige termen, tot</translation>
    </message>
    <message>
        <source>Equation Ranges</source>
        <translation>Getallenbereik</translation>
    </message>
    <message>
        <source>First term</source>
        <translation>Eerste term</translation>
    </message>
    <message>
        <source>Additional terms</source>
        <translation>Overige termen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaard terugzetten</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Bewerkingen</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Vergelijkingen</translation>
    </message>
    <message>
        <source>from</source>
        <translation>van</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>%1: please type a whole number.</source>
        <translation>%1: typ een heel getal.</translation>
    </message>
    <message>
        <source>%1: please use a number from %2 to %3.</source>
        <translation>%1: kies een getal van %2 tot en met %3.</translation>
    </message>
    <message>
        <source>First term: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation>Eerste term: het getal bij &quot;van&quot; mag niet groter zijn dan het getal bij &quot;tot&quot;.</translation>
    </message>
    <message>
        <source>Additional terms: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation>Overige termen: het getal bij &quot;van&quot; mag niet groter zijn dan het getal bij &quot;tot&quot;.</translation>
    </message>
    <message>
        <source>Operations: please tick at least one of %1.</source>
        <translation>Bewerkingen: vink minstens één van %1 aan.</translation>
    </message>
    <message>
        <source>Additional terms: division needs a number here, other than 0, that divides a first term.</source>
        <translation>Overige termen: voor delen is hier een getal nodig (niet 0) waar een eerste term door deelbaar is.</translation>
    </message>
    <message>
        <source>First term: these ranges give fewer than %1 different answers, and every frog needs its own. Please widen a range or tick another operation.</source>
        <translation>Eerste term: deze bereiken geven minder dan %1 verschillende antwoorden, en elke kikker heeft een eigen antwoord nodig. Maak een bereik groter of vink nog een bewerking aan.</translation>
    </message>
</context>
<context>
    <name>Fair Deal</name>
    <message>
        <source>Fair Deal cannot deal fair levels from these equation ranges.
The bugs are dealt the usual way until the ranges allow it.</source>
        <translation>Eerlijk delen kan met dit getallenbereik geen eerlijke levels maken.
De insecten worden op de gewone manier verdeeld tot het bereik het toelaat.</translation>
    </message>
</context>
<context>
    <name>Level screens</name>
    <message>
        <source>Accuracy Bonus:</source>
        <translation>Precisiebonus:</translation>
    </message>
    <message>
        <source>Time Bonus:</source>
        <translation>Tijdbonus:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Totaal:</translation>
    </message>
    <message>
        <source>Level %1 Score:</source>
        <translation>Score level %1:</translation>
    </message>
    <message>
        <source>D: %1</source>
        <translation>D: %1</translation>
    </message>
    <message>
        <source>YIPPEEEEEE!
Get ready for Level %1 ...</source>
        <translation>JOEPIEEEEEE!
Klaar voor level %1 ...</translation>
    </message>
    <message>
        <source>OH NO!
You lost a level.</source>
        <translation>OH NEE!
Je zakt een level.</translation>
    </message>
    <message>
        <source>OH NO!
You stay on level 1.</source>
        <translation>OH NEE!
Je blijft in level 1.</translation>
    </message>
    <message>
        <source>ARGH!
You just missed Level %1...</source>
        <translation>ARGH!
Net niet naar level %1...</translation>
    </message>
    <message>
        <source>Congratulations! All your tadpoles are now frogs!</source>
        <translation>Hoera! Al je kikkervisjes zijn nu kikkers!</translation>
    </message>
    <message>
        <source>

A free game from the Munchy Didu team

%1</source>
        <translation>

Een gratis spel van het Munchy Didu-team

%1</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Bezoek ons op %1</translation>
    </message>
    <message>
        <source>More games at %1</source>
        <translation>Meer spellen op %1</translation>
    </message>
    <message>
        <source>Say hello at %1</source>
        <translation>Zeg hallo op %1</translation>
    </message>
    <message>
        <source>Game news at %1</source>
        <translation>Spelnieuws op %1</translation>
    </message>
    <message>
        <source>Find us at %1</source>
        <translation>Vind ons op %1</translation>
    </message>
    <message>
        <source>

A PERFECT GAME!

You passed every Level!</source>
        <translation>

EEN PERFECT SPEL!

Je haalde elk level!</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>Fantastisch!</translation>
    </message>
    <message>
        <source>Great job!</source>
        <translation>Goed gedaan!</translation>
    </message>
    <message>
        <source>Superb!</source>
        <translation>Super!</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Uitstekend!</translation>
    </message>
    <message>
        <source>Terrific!</source>
        <translation>Geweldig!</translation>
    </message>
    <message>
        <source>Help your tadpoles become frogs!</source>
        <translation>Maak van je kikkervisjes kikkers!</translation>
    </message>
    <message>
        <source>Get ready for Level %1 ...</source>
        <translation>Klaar voor level %1 ...</translation>
    </message>
    <message numerus="yes">
        <source>%d Tadpoles left...</source>
        <comment>%d Tadpole left...</comment>
        <translation>
            <numerusform>Nog %d kikkervisje...</numerusform>
            <numerusform>Nog %d kikkervisjes...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>Pause the game; press P again to play</source>
        <translation>Pauzeer het spel; druk weer op P om te spelen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkbalk</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusbalk</translation>
    </message>
    <message>
        <source>&amp;Equations</source>
        <translation>&amp;Vergelijkingen</translation>
    </message>
    <message>
        <source>Modify Equation Generator Settings</source>
        <translation>Instellingen van de vergelijkingen wijzigen</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Moeilijkheid</translation>
    </message>
    <message>
        <source>Set game difficulty settings.</source>
        <translation>Stel de moeilijkheid van het spel in.</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Turn Game Sounds On/Off</source>
        <translation>Spelgeluiden aan/uit</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Display High Scores</source>
        <translation>Topscores bekijken</translation>
    </message>
    <message>
        <source>&amp;Big Pond</source>
        <translation>&amp;Grote vijver</translation>
    </message>
    <message>
        <source>Show the pond as large as the window allows</source>
        <translation>Toon de vijver zo groot als het venster toelaat</translation>
    </message>
    <message>
        <source>Equation &amp;Ranges...</source>
        <translation>Getallen&amp;bereik...</translation>
    </message>
    <message>
        <source>Choose the operations and the numbers of the equations</source>
        <translation>Kies de bewerkingen en de getallen van de vergelijkingen</translation>
    </message>
    <message>
        <source>&amp;Fair Deal</source>
        <translation>&amp;Eerlijk delen</translation>
    </message>
    <message>
        <source>Deal every level so that a can be worked out and every frog has a bug (from the next level on)</source>
        <translation>Verdeel elk level zo dat je a kunt uitrekenen en elke kikker een insect heeft (vanaf het volgende level)</translation>
    </message>
    <message>
        <source>My &amp;Mistakes...</source>
        <translation>Mijn &amp;fouten...</translation>
    </message>
    <message>
        <source>Look back at this game&apos;s wrong bugs</source>
        <translation>Bekijk de verkeerde insecten van dit spel</translation>
    </message>
    <message>
        <source>Learning &amp;Help</source>
        <translation>&amp;Leerhulp</translation>
    </message>
    <message>
        <source>Show what a wrong bug really equals and ring the selected frog</source>
        <translation>Laat zien wat een verkeerd insect echt is en zet een ring om de gekozen kikker</translation>
    </message>
    <message>
        <source>&amp;Calm Pond</source>
        <translation>&amp;Rustige vijver</translation>
    </message>
    <message>
        <source>Bugs and tadpoles at half speed, the time bonus draining at half the rate</source>
        <translation>Insecten en kikkervisjes op halve snelheid, de tijdbonus loopt half zo snel weg</translation>
    </message>
    <message>
        <source>&amp;Instructions..</source>
        <translation>&amp;Uitleg..</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Opnieuw tekenen</translation>
    </message>
    <message>
        <source>&amp;Player...</source>
        <translation>&amp;Speler...</translation>
    </message>
    <message>
        <source>Choose who plays: each player keeps their own high scores and settings</source>
        <translation>Kies wie er speelt: elke speler heeft eigen topscores en instellingen</translation>
    </message>
    <message>
        <source>Pr&amp;ogress...</source>
        <translation>&amp;Voortgang...</translation>
    </message>
    <message>
        <source>See the player&apos;s progress: games, accuracy by kind of equation, the equations missed</source>
        <translation>Bekijk de voortgang van de speler: spellen, precisie per soort vergelijking, de gemiste vergelijkingen</translation>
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
        <translation>Het insect</translation>
    </message>
    <message>
        <source>a was</source>
        <translation>a was</translation>
    </message>
    <message>
        <source>It really is</source>
        <translation>Het is echt</translation>
    </message>
    <message>
        <source>You fed it to</source>
        <translation>Je gaf het aan</translation>
    </message>
    <message>
        <source>the frog with %1</source>
        <translation>de kikker met %1</translation>
    </message>
    <message>
        <source>No wrong bugs yet in this game. Well done!</source>
        <translation>Nog geen verkeerde insecten in dit spel. Goed zo!</translation>
    </message>
    <message>
        <source>Wrong bugs in this game: %1. Each line shows what the bug really came to.</source>
        <translation>Verkeerde insecten in dit spel: %1. Elke regel laat zien wat het insect echt was.</translation>
    </message>
    <message>
        <source>My Mistakes</source>
        <translation>Mijn fouten</translation>
    </message>
    <message>
        <source>Game of</source>
        <translation>Spel van</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle spellen</translation>
    </message>
    <message>
        <source>The game of %1 (%2)</source>
        <translation>Het spel van %1 (%2)</translation>
    </message>
    <message>
        <source>Wrong bugs of your games, the newest first. Each line shows what the bug really came to.</source>
        <translation>Verkeerde insecten uit je spellen, de nieuwste eerst. Elke regel laat zien wat het insect echt was.</translation>
    </message>
</context>
<context>
    <name>Pond</name>
    <message>
        <source>Munchy</source>
        <translation>Smulbek</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Press P to play</source>
        <translation>Speel: druk op P</translation>
    </message>
    <message>
        <source>+5 Pts</source>
        <translation>+5 pnt</translation>
    </message>
    <message>
        <source>-3 Pts</source>
        <translation>-3 pnt</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Adding (+)</source>
        <translation>Optellen (+)</translation>
    </message>
    <message>
        <source>Taking away (-)</source>
        <translation>Aftrekken (-)</translation>
    </message>
    <message>
        <source>Times (x)</source>
        <translation>Keer (x)</translation>
    </message>
    <message>
        <source>Sharing (÷)</source>
        <translation>Delen (÷)</translation>
    </message>
    <message>
        <source>Distance |...|</source>
        <translation>Afstand |...|</translation>
    </message>
    <message>
        <source>Three terms</source>
        <translation>Drie termen</translation>
    </message>
    <message>
        <source>not played yet</source>
        <translation>nog niet gespeeld</translation>
    </message>
    <message>
        <source>%1% right (%2 bugs, %3 wrong clicks)</source>
        <translation>%1% goed (%2 insecten, %3 keer verkeerd geklikt)</translation>
    </message>
    <message>
        <source>Accuracy by kind of equation</source>
        <translation>Precisie per soort vergelijking</translation>
    </message>
    <message>
        <source>Accuracy in the last games (1 is the oldest)</source>
        <translation>Precisie in de laatste spellen (1 is het oudste)</translation>
    </message>
    <message>
        <source>Equations most often missed</source>
        <translation>Vaakst gemiste vergelijkingen</translation>
    </message>
    <message>
        <source>None. Well done!</source>
        <translation>Geen. Goed zo!</translation>
    </message>
    <message>
        <source> (a was %1)</source>
        <translation> (a was %1)</translation>
    </message>
    <message>
        <source>%1: once</source>
        <translation>%1: één keer</translation>
    </message>
    <message>
        <source>%1: %2 times</source>
        <translation>%1: %2 keer</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Voortgang van %1</translation>
    </message>
    <message>
        <source>Games played: %1    Levels finished: %2    Highest level reached: %3</source>
        <translation>Gespeelde spellen: %1    Afgemaakte levels: %2    Hoogste level: %3</translation>
    </message>
</context>
<context>
    <name>Sounds</name>
    <message>
        <source>Can&apos;t find resource</source>
        <translation>Bron niet gevonden</translation>
    </message>
    <message>
        <source>Can&apos;t load resource</source>
        <translation>Bron kan niet worden geladen</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>Geluid kan niet worden afgespeeld</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Munchy Didu(tm) Math Algebra (I)   Free to play and share at %1</source>
        <translation>Munchy Didu(tm) Math Algebra (I)   Gratis spelen en delen via %1</translation>
    </message>
</context>
</TS>
