<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>About this program</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Didu:
Click on a  frog to make it Munchy, then click again on a bug to help the frog to eat the bug.</source>
        <translation>Didu:
Fai clic su una rana per renderla Golosa, poi su un insetto per aiutarla a mangiarlo.</translation>
    </message>
    <message>
        <source>Bug:
Help your frogs eat the right bugs by matching equations on the bugs to the corresponding solutions on the frogs. 

NOTE: First use your Noggin to figure out the value of the variable &apos;a&apos; in the equations on the bugs... then eat them!</source>
        <translation>Insetto:
Aiuta le tue rane a mangiare gli insetti giusti: abbina le equazioni degli insetti alle soluzioni delle rane. 

NOTA: prima usa la zucca per scoprire il valore della variabile &apos;a&apos; nelle equazioni degli insetti... poi mangiali!</translation>
    </message>
    <message>
        <source>Tadpole:
The more bugs your frog family eats, the more your tadpoles will turn into new frogs.</source>
        <translation>Girino:
Più insetti mangia la tua famiglia di rane, più girini diventeranno nuove rane.</translation>
    </message>
    <message>
        <source>Score Ball:
Your score and Time Bonus are shown on floating score balls during the game.</source>
        <translation>Bolla dei punti:
I tuoi punti e il bonus tempo galleggiano sulle bolle durante la partita.</translation>
    </message>
    <message>
        <source>Stuck? Learning Help in the Extras menu shows what a wrong bug really equals.</source>
        <translation>In difficoltà? L&apos;Aiutino del menu Extra mostra quanto vale un insetto sbagliato.</translation>
    </message>
    <message>
        <source>SET YOUR DISPLAY TO MORE THAN 256 COLORS!</source>
        <translation>IMPOSTA LO SCHERMO A PIÙ DI 256 COLORI!</translation>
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
        <translation>Rimuovere il giocatore %1 con tutti i suoi punteggi e le sue impostazioni? Non si può annullare.</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Play as</source>
        <translation>Gioca come</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuovo...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rinomina...</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Rimuovi...</translation>
    </message>
    <message>
        <source>No Player</source>
        <translation>Nessun giocatore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Nobody has chosen a name yet: the game keeps the shared scores and settings.
Choose a player, or make a new one.</source>
        <translation>Nessuno ha ancora scelto un nome: il gioco usa i record e le impostazioni in comune.
Scegli un giocatore o creane uno nuovo.</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Ora gioca: %1</translation>
    </message>
</context>
<context>
    <name>CPlayerNameForm</name>
    <message>
        <source>Rename Player</source>
        <translation>Rinomina giocatore</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuovo giocatore</translation>
    </message>
    <message>
        <source>The player&apos;s name:</source>
        <translation>Il nome del giocatore:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CPlayerRoster</name>
    <message>
        <source>The player&apos;s name cannot be saved in %1.</source>
        <translation>Impossibile salvare il nome del giocatore in %1.</translation>
    </message>
    <message>
        <source>Please type a name for the player.</source>
        <translation>Scrivi un nome per il giocatore.</translation>
    </message>
    <message>
        <source>A player&apos;s name can have at most %1 characters.</source>
        <translation>Il nome di un giocatore può avere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>There is already a player called %1. Please choose another name.</source>
        <translation>C&apos;è già un giocatore di nome %1. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>A folder for this player cannot be made: the system reports &quot;%1&quot; for %2.</source>
        <translation>Impossibile creare una cartella per questo giocatore: il sistema segnala &quot;%1&quot; per %2.</translation>
    </message>
    <message>
        <source>The player %1 is no longer there.</source>
        <translation>Il giocatore %1 non c&apos;è più.</translation>
    </message>
    <message>
        <source>The player %1 cannot be removed: the system reports &quot;%2&quot; for %3.</source>
        <translation>Impossibile rimuovere il giocatore %1: il sistema segnala &quot;%2&quot; per %3.</translation>
    </message>
</context>
<context>
    <name>CPlopperApp</name>
    <message>
        <source>The player %1 is no longer there, so the game plays without a player.</source>
        <translation>Il giocatore %1 non c&apos;è più, quindi il gioco continua senza giocatore.</translation>
    </message>
</context>
<context>
    <name>CProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>No progress is kept for this game yet. Choose a player (Extras, Player...) and every level that player finishes is kept, to look back at here.</source>
        <translation>Per questo gioco non ci sono ancora progressi salvati. Scegli un giocatore (Extra, Giocatore...): ogni livello che completa viene salvato e potrai rivederlo qui.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Esporta i progressi</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Written:
%1
%2</source>
        <translation>Salvati:
%1
%2</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
</context>
<context>
    <name>CProgressRecorder</name>
    <message>
        <source>The progress file could not be read. It was kept as %1 and a new one was started.</source>
        <translation>Impossibile leggere il file dei progressi. È stato conservato come %1 e ne è stato iniziato uno nuovo.</translation>
    </message>
    <message>
        <source>Another copy of the game is playing as this player, so this level&apos;s progress could not be kept yet. It will be kept with the next level, once the other copy is closed.</source>
        <translation>Un&apos;altra copia del gioco sta giocando come questo giocatore, quindi i progressi di questo livello non sono ancora stati salvati. Verranno salvati con il prossimo livello, quando l&apos;altra copia sarà chiusa.</translation>
    </message>
    <message>
        <source>This level&apos;s progress could not be kept: the progress file cannot be written. The game plays on.</source>
        <translation>Impossibile salvare i progressi di questo livello: non si può scrivere il file dei progressi. Il gioco continua.</translation>
    </message>
</context>
<context>
    <name>CQuestionForm</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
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
        <translation>Uso: %1 [--seed N] [--data-folder] [--demo DIR] [FILE]
Munchy Didu Algebra I: dai a ogni rana gli insetti che valgono il suo numero.
Il gioco salva i record (MFALGI.plp) e le impostazioni delle equazioni
(mfalggen.plp) nella cartella corrente o, per un giocatore scelto in
Extra &gt; Giocatore, nella cartella di quel giocatore dentro la cartella dei dati
del gioco.

  -h, --help     mostra questo testo ed esce
  --version      mostra la versione ed esce
  --seed N       avvia la sorgente casuale da N (da 0 a 4294967295) invece che
                 dall&apos;ora del giorno, così una partita si può rigiocare uguale
  --data-folder  senza un giocatore scelto, tiene i file dei dati e le opzioni
                 del menu Extra nella cartella dei dati del gioco invece che
                 nella cartella corrente, così non scrive nulla dove il gioco è
                 stato avviato
  --demo DIR     lascia che il gioco giochi da solo una partita intera, salva
                 in DIR come file PNG le schermate dei momenti importanti, poi
                 esce
  FILE           apre una partita salvata con Ctrl+S a gioco avviato
</translation>
    </message>
</context>
<context>
    <name>Data files</name>
    <message>
        <source>Your high scores</source>
        <translation>i tuoi record</translation>
    </message>
    <message>
        <source>Your high score file was damaged; it is kept as it was in %1.</source>
        <translation>Il file dei tuoi record era danneggiato; è conservato così com&apos;era in %1.</translation>
    </message>
    <message>
        <source>Your equation settings</source>
        <translation>le tue impostazioni delle equazioni</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 è di sola lettura</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>non è stato possibile scrivere %1</translation>
    </message>
    <message>
        <source>the system reports &quot;%1&quot; for %2</source>
        <translation>il sistema segnala &quot;%1&quot; per %2</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2.</source>
        <translation>Impossibile salvare %1: %2.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Equation Settings</source>
        <translation>Impostazioni delle equazioni</translation>
    </message>
    <message>
        <source>Use  *  for multiplication</source>
        <translation>Usa  *  per moltiplicare</translation>
    </message>
    <message>
        <source>Use  /  for division</source>
        <translation>Usa  /  per dividere</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Clear all five high scores? This cannot be undone.</source>
        <translation>Cancellare tutti e cinque i record? Non si può annullare.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nuovo record</translation>
    </message>
    <message>
        <source>Congratulations!

You made a new high score. 

Please enter your name:</source>
        <translation>Complimenti!

Hai fatto un nuovo record. 

Scrivi il tuo nome:</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Scrivi al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossibile aprire il documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossibile salvare il documento.</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Check the box to make the game harder...</source>
        <translation>Spunta la casella per rendere il gioco più difficile...</translation>
    </message>
    <message>
        <source>Play Hard</source>
        <translation>Modalità difficile</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Game sounds:</source>
        <translation>Suoni del gioco:</translation>
    </message>
    <message>
        <source>Use Game Sounds</source>
        <translation>Usa i suoni del gioco</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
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
        <translation>Addizione  +</translation>
    </message>
    <message>
        <source>Subtraction  -</source>
        <translation>Sottrazione  -</translation>
    </message>
    <message>
        <source>Multiplication  x</source>
        <translation>Moltiplicazione  x</translation>
    </message>
    <message>
        <source>Division  ÷</source>
        <translation>Divisione  ÷</translation>
    </message>
    <message>
        <source>Positive results only</source>
        <translation>Solo risultati positivi</translation>
    </message>
    <message>
        <source>Three-term equations</source>
        <translation>Equazioni a tre termini</translation>
    </message>
    <message>
        <source>Absolute values  | |</source>
        <translation>Valori assoluti  | |</translation>
    </message>
    <message>
        <source>First term, from</source>
        <translation>Primo termine, da</translation>
    </message>
    <message>
        <source>First term, to</source>
        <translation>Primo termine, fino a</translation>
    </message>
    <message>
        <source>Additional terms, from</source>
        <translation>Altri termini, da</translation>
    </message>
    <message>
        <source>Additional terms, to</source>
        <translation>Altri termini, fino a</translation>
    </message>
    <message>
        <source>Equation Ranges</source>
        <translation>Intervalli numerici</translation>
    </message>
    <message>
        <source>First term</source>
        <translation>Primo termine</translation>
    </message>
    <message>
        <source>Additional terms</source>
        <translation>Altri termini</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Valori iniziali</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Equazioni</translation>
    </message>
    <message>
        <source>from</source>
        <translation>da</translation>
    </message>
    <message>
        <source>to</source>
        <translation>fino a</translation>
    </message>
    <message>
        <source>%1: please type a whole number.</source>
        <translation>%1: scrivi un numero intero.</translation>
    </message>
    <message>
        <source>%1: please use a number from %2 to %3.</source>
        <translation>%1: usa un numero da %2 a %3.</translation>
    </message>
    <message>
        <source>First term: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation>Primo termine: il numero &quot;da&quot; non può essere maggiore del numero &quot;fino a&quot;.</translation>
    </message>
    <message>
        <source>Additional terms: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation>Altri termini: il numero &quot;da&quot; non può essere maggiore del numero &quot;fino a&quot;.</translation>
    </message>
    <message>
        <source>Operations: please tick at least one of %1.</source>
        <translation>Operazioni: spunta almeno una tra %1.</translation>
    </message>
    <message>
        <source>Additional terms: division needs a number here, other than 0, that divides a first term.</source>
        <translation>Altri termini: per la divisione serve qui un numero diverso da 0 che divida un primo termine.</translation>
    </message>
    <message>
        <source>First term: these ranges give fewer than %1 different answers, and every frog needs its own. Please widen a range or tick another operation.</source>
        <translation>Primo termine: questi intervalli danno meno di %1 risultati diversi, e ogni rana ne vuole uno suo. Allarga un intervallo o spunta un&apos;altra operazione.</translation>
    </message>
</context>
<context>
    <name>Fair Deal</name>
    <message>
        <source>Fair Deal cannot deal fair levels from these equation ranges.
The bugs are dealt the usual way until the ranges allow it.</source>
        <translation>La Distribuzione equa non riesce a creare livelli equi con questi intervalli numerici.
Finché gli intervalli non lo permettono, gli insetti arrivano come al solito.</translation>
    </message>
</context>
<context>
    <name>Level screens</name>
    <message>
        <source>Accuracy Bonus:</source>
        <translation>Precisione:</translation>
    </message>
    <message>
        <source>Time Bonus:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Level %1 Score:</source>
        <translation>Punti livello %1:</translation>
    </message>
    <message>
        <source>D: %1</source>
        <translation>D: %1</translation>
    </message>
    <message>
        <source>YIPPEEEEEE!
Get ready for Level %1 ...</source>
        <translation>EVVAIIIIII!
Preparati per il livello %1 ...</translation>
    </message>
    <message>
        <source>OH NO!
You lost a level.</source>
        <translation>OH NO!
Perdi un livello.</translation>
    </message>
    <message>
        <source>OH NO!
You stay on level 1.</source>
        <translation>OH NO!
Resti al livello 1.</translation>
    </message>
    <message>
        <source>ARGH!
You just missed Level %1...</source>
        <translation>ARGH!
Hai sfiorato il livello %1...</translation>
    </message>
    <message>
        <source>Congratulations! All your tadpoles are now frogs!</source>
        <translation>Complimenti! Tutti i tuoi girini ora sono rane!</translation>
    </message>
    <message>
        <source>

A free game from the Munchy Didu team

%1</source>
        <translation>

Un gioco gratuito del team Munchy Didu

%1</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Visitaci su %1</translation>
    </message>
    <message>
        <source>More games at %1</source>
        <translation>Altri giochi su %1</translation>
    </message>
    <message>
        <source>Say hello at %1</source>
        <translation>Salutaci su %1</translation>
    </message>
    <message>
        <source>Game news at %1</source>
        <translation>Novità su %1</translation>
    </message>
    <message>
        <source>Find us at %1</source>
        <translation>Trovaci su %1</translation>
    </message>
    <message>
        <source>

A PERFECT GAME!

You passed every Level!</source>
        <translation>

PARTITA PERFETTA!

Hai superato tutti i livelli!</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>Fantastico!</translation>
    </message>
    <message>
        <source>Great job!</source>
        <translation>Bel lavoro!</translation>
    </message>
    <message>
        <source>Superb!</source>
        <translation>Superbo!</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Eccellente!</translation>
    </message>
    <message>
        <source>Terrific!</source>
        <translation>Mitico!</translation>
    </message>
    <message>
        <source>Help your tadpoles become frogs!</source>
        <translation>Aiuta i tuoi girini a diventare rane!</translation>
    </message>
    <message>
        <source>Get ready for Level %1 ...</source>
        <translation>Preparati per il livello %1 ...</translation>
    </message>
    <message numerus="yes">
        <source>%d Tadpoles left...</source>
        <comment>%d Tadpole left...</comment>
        <translation>
            <numerusform>Ancora %d girino...</numerusform>
            <numerusform>Ancora %d girini...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Pause the game; press P again to play</source>
        <translation>Metti in pausa il gioco; premi di nuovo P per giocare</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra degli &amp;strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di s&amp;tato</translation>
    </message>
    <message>
        <source>&amp;Equations</source>
        <translation>&amp;Equazioni</translation>
    </message>
    <message>
        <source>Modify Equation Generator Settings</source>
        <translation>Modifica le impostazioni del generatore di equazioni</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Difficoltà</translation>
    </message>
    <message>
        <source>Set game difficulty settings.</source>
        <translation>Imposta la difficoltà del gioco.</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Turn Game Sounds On/Off</source>
        <translation>Attiva o disattiva i suoni del gioco</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Display High Scores</source>
        <translation>Mostra la classifica</translation>
    </message>
    <message>
        <source>&amp;Big Pond</source>
        <translation>Stagno &amp;grande</translation>
    </message>
    <message>
        <source>Show the pond as large as the window allows</source>
        <translation>Mostra lo stagno grande quanto lo permette la finestra</translation>
    </message>
    <message>
        <source>Equation &amp;Ranges...</source>
        <translation>&amp;Intervalli numerici...</translation>
    </message>
    <message>
        <source>Choose the operations and the numbers of the equations</source>
        <translation>Scegli le operazioni e i numeri delle equazioni</translation>
    </message>
    <message>
        <source>&amp;Fair Deal</source>
        <translation>Distribuzione &amp;equa</translation>
    </message>
    <message>
        <source>Deal every level so that a can be worked out and every frog has a bug (from the next level on)</source>
        <translation>Distribuisce ogni livello in modo che si possa trovare il valore di a e ogni rana abbia un insetto (dal prossimo livello)</translation>
    </message>
    <message>
        <source>My &amp;Mistakes...</source>
        <translation>I miei e&amp;rrori...</translation>
    </message>
    <message>
        <source>Look back at this game&apos;s wrong bugs</source>
        <translation>Rivedi gli insetti sbagliati di questa partita</translation>
    </message>
    <message>
        <source>Learning &amp;Help</source>
        <translation>&amp;Aiutino</translation>
    </message>
    <message>
        <source>Show what a wrong bug really equals and ring the selected frog</source>
        <translation>Mostra quanto vale davvero un insetto sbagliato e cerchia la rana scelta</translation>
    </message>
    <message>
        <source>&amp;Calm Pond</source>
        <translation>Stagno &amp;calmo</translation>
    </message>
    <message>
        <source>Bugs and tadpoles at half speed, the time bonus draining at half the rate</source>
        <translation>Insetti e girini a metà velocità, il bonus tempo cala due volte più lentamente</translation>
    </message>
    <message>
        <source>&amp;Instructions..</source>
        <translation>&amp;Istruzioni..</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Ridisegna</translation>
    </message>
    <message>
        <source>&amp;Player...</source>
        <translation>Gi&amp;ocatore...</translation>
    </message>
    <message>
        <source>Choose who plays: each player keeps their own high scores and settings</source>
        <translation>Scegli chi gioca: ogni giocatore ha i suoi record e le sue impostazioni</translation>
    </message>
    <message>
        <source>Pr&amp;ogress...</source>
        <translation>&amp;Progressi...</translation>
    </message>
    <message>
        <source>See the player&apos;s progress: games, accuracy by kind of equation, the equations missed</source>
        <translation>Guarda i progressi del giocatore: partite, precisione per tipo di equazione, equazioni sbagliate</translation>
    </message>
</context>
<context>
    <name>My Mistakes</name>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>The bug</source>
        <translation>L&apos;insetto</translation>
    </message>
    <message>
        <source>a was</source>
        <translation>a valeva</translation>
    </message>
    <message>
        <source>It really is</source>
        <translation>In realtà vale</translation>
    </message>
    <message>
        <source>You fed it to</source>
        <translation>L&apos;hai dato a</translation>
    </message>
    <message>
        <source>the frog with %1</source>
        <translation>la rana con %1</translation>
    </message>
    <message>
        <source>No wrong bugs yet in this game. Well done!</source>
        <translation>Ancora nessun insetto sbagliato in questa partita. Ottimo lavoro!</translation>
    </message>
    <message>
        <source>Wrong bugs in this game: %1. Each line shows what the bug really came to.</source>
        <translation>Insetti sbagliati in questa partita: %1. Ogni riga mostra quanto valeva davvero l&apos;insetto.</translation>
    </message>
    <message>
        <source>My Mistakes</source>
        <translation>I miei errori</translation>
    </message>
    <message>
        <source>Game of</source>
        <translation>Partita del</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Tutte le partite</translation>
    </message>
    <message>
        <source>The game of %1 (%2)</source>
        <translation>La partita del %1 (%2)</translation>
    </message>
    <message>
        <source>Wrong bugs of your games, the newest first. Each line shows what the bug really came to.</source>
        <translation>Gli insetti sbagliati delle tue partite, dalla più recente. Ogni riga mostra quanto valeva davvero l&apos;insetto.</translation>
    </message>
</context>
<context>
    <name>Pond</name>
    <message>
        <source>Munchy</source>
        <translation>Golosa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Press P to play</source>
        <translation>Premi P e gioca</translation>
    </message>
    <message>
        <source>+5 Pts</source>
        <translation>+5 pt</translation>
    </message>
    <message>
        <source>-3 Pts</source>
        <translation>-3 pt</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Adding (+)</source>
        <translation>Sommare (+)</translation>
    </message>
    <message>
        <source>Taking away (-)</source>
        <translation>Togliere (-)</translation>
    </message>
    <message>
        <source>Times (x)</source>
        <translation>Moltiplicare (x)</translation>
    </message>
    <message>
        <source>Sharing (÷)</source>
        <translation>Dividere (÷)</translation>
    </message>
    <message>
        <source>Distance |...|</source>
        <translation>Distanza |...|</translation>
    </message>
    <message>
        <source>Three terms</source>
        <translation>Tre termini</translation>
    </message>
    <message>
        <source>not played yet</source>
        <translation>non ancora giocato</translation>
    </message>
    <message>
        <source>%1% right (%2 bugs, %3 wrong clicks)</source>
        <translation>%1% giusti (%2 insetti, %3 clic sbagliati)</translation>
    </message>
    <message>
        <source>Accuracy by kind of equation</source>
        <translation>Precisione per tipo di equazione</translation>
    </message>
    <message>
        <source>Accuracy in the last games (1 is the oldest)</source>
        <translation>Precisione nelle ultime partite (1 è la più vecchia)</translation>
    </message>
    <message>
        <source>Equations most often missed</source>
        <translation>Equazioni sbagliate più spesso</translation>
    </message>
    <message>
        <source>None. Well done!</source>
        <translation>Nessuna. Ottimo lavoro!</translation>
    </message>
    <message>
        <source> (a was %1)</source>
        <translation> (a valeva %1)</translation>
    </message>
    <message>
        <source>%1: once</source>
        <translation>%1: una volta</translation>
    </message>
    <message>
        <source>%1: %2 times</source>
        <translation>%1: %2 volte</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progressi di %1</translation>
    </message>
    <message>
        <source>Games played: %1    Levels finished: %2    Highest level reached: %3</source>
        <translation>Partite giocate: %1    Livelli completati: %2    Livello più alto: %3</translation>
    </message>
</context>
<context>
    <name>Sounds</name>
    <message>
        <source>Can&apos;t find resource</source>
        <translation>Risorsa non trovata</translation>
    </message>
    <message>
        <source>Can&apos;t load resource</source>
        <translation>Impossibile caricare la risorsa</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>Impossibile riprodurre il suono</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Munchy Didu(tm) Math Algebra (I)   Free to play and share at %1</source>
        <translation>Munchy Didu(tm) Math Algebra (I)   Gratis da giocare e condividere su %1</translation>
    </message>
</context>
</TS>
