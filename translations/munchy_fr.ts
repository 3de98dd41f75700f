<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About this program</source>
        <translation>À propos de ce jeu</translation>
    </message>
    <message>
        <source>Didu:
Click on a  frog to make it Munchy, then click again on a bug to help the frog to eat the bug.</source>
        <translation>Didu&#xa0;:
Clique sur une grenouille pour qu&apos;elle dise Miam, puis sur un insecte pour qu&apos;elle le mange.</translation>
    </message>
    <message>
        <source>Bug:
Help your frogs eat the right bugs by matching equations on the bugs to the corresponding solutions on the frogs. 

NOTE: First use your Noggin to figure out the value of the variable &apos;a&apos; in the equations on the bugs... then eat them!</source>
        <translation>Insecte&#xa0;:
Aide tes grenouilles à manger les bons insectes&#xa0;: l&apos;équation de l&apos;insecte doit donner le nombre de la grenouille. 

ASTUCE&#xa0;: utilise d&apos;abord ta caboche pour trouver la valeur de la variable &apos;a&apos; dans les équations... puis croque-les&#xa0;!</translation>
    </message>
    <message>
        <source>Tadpole:
The more bugs your frog family eats, the more your tadpoles will turn into new frogs.</source>
        <translation>Têtard&#xa0;:
Plus ta famille de grenouilles mange d&apos;insectes, plus tes têtards deviennent des grenouilles.</translation>
    </message>
    <message>
        <source>Score Ball:
Your score and Time Bonus are shown on floating score balls during the game.</source>
        <translation>Bulle de score&#xa0;:
Ton score et ton bonus de temps flottent dans des bulles pendant la partie.</translation>
    </message>
    <message>
        <source>Stuck? Learning Help in the Extras menu shows what a wrong bug really equals.</source>
        <translation>Bloqué&#xa0;? Le Coup de pouce du menu Extras montre ce que vaut vraiment un mauvais insecte.</translation>
    </message>
    <message>
        <source>SET YOUR DISPLAY TO MORE THAN 256 COLORS!</source>
        <translation>RÈGLE TON ÉCRAN SUR PLUS DE 256 COULEURS&#xa0;!</translation>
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
        <translation>Supprimer le joueur %1 avec tous ses scores et réglages&#xa0;? Impossible de revenir en arrière.</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Play as</source>
        <translation>Jouer sous ce nom</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>No Player</source>
        <translation>Sans joueur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Nobody has chosen a name yet: the game keeps the shared scores and settings.
Choose a player, or make a new one.</source>
        <translation>Personne n&apos;a encore choisi de nom&#xa0;: le jeu garde les scores et réglages communs.
Choisis un joueur ou crée-en un nouveau.</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>En jeu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CPlayerNameForm</name>
    <message>
        <source>Rename Player</source>
        <translation>Renommer le joueur</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nouveau joueur</translation>
    </message>
    <message>
        <source>The player&apos;s name:</source>
        <translation>Nom du joueur&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CPlayerRoster</name>
    <message>
        <source>The player&apos;s name cannot be saved in %1.</source>
        <translation>Impossible d&apos;enregistrer le nom du joueur dans %1.</translation>
    </message>
    <message>
        <source>Please type a name for the player.</source>
        <translation>Écris un nom pour le joueur.</translation>
    </message>
    <message>
        <source>A player&apos;s name can have at most %1 characters.</source>
        <translation>Un nom de joueur peut avoir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>There is already a player called %1. Please choose another name.</source>
        <translation>Il y a déjà un joueur appelé %1. Choisis un autre nom.</translation>
    </message>
    <message>
        <source>A folder for this player cannot be made: the system reports &quot;%1&quot; for %2.</source>
        <translation>Impossible de créer un dossier pour ce joueur&#xa0;: le système signale «&#xa0;%1&#xa0;» pour %2.</translation>
    </message>
    <message>
        <source>The player %1 is no longer there.</source>
        <translation>Le joueur %1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The player %1 cannot be removed: the system reports &quot;%2&quot; for %3.</source>
        <translation>Impossible de supprimer le joueur %1&#xa0;: le système signale «&#xa0;%2&#xa0;» pour %3.</translation>
    </message>
</context>
<context>
    <name>CPlopperApp</name>
    <message>
        <source>The player %1 is no longer there, so the game plays without a player.</source>
        <translation>Le joueur %1 n&apos;existe plus&#xa0;: on joue donc sans joueur.</translation>
    </message>
</context>
<context>
    <name>CProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>No progress is kept for this game yet. Choose a player (Extras, Player...) and every level that player finishes is kept, to look back at here.</source>
        <translation>Aucun progrès n&apos;est encore gardé pour cette partie. Choisis un joueur (Extras, Joueur...)&#xa0;: chaque niveau qu&apos;il termine sera gardé pour que tu puisses le revoir ici.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Exporter les progrès</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Written:
%1
%2</source>
        <translation>Fichiers écrits&#xa0;:
%1
%2</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
</context>
<context>
    <name>CProgressRecorder</name>
    <message>
        <source>The progress file could not be read. It was kept as %1 and a new one was started.</source>
        <translation>Le fichier des progrès n&apos;a pas pu être lu. Il est gardé sous le nom %1 et un nouveau fichier a été commencé.</translation>
    </message>
    <message>
        <source>Another copy of the game is playing as this player, so this level&apos;s progress could not be kept yet. It will be kept with the next level, once the other copy is closed.</source>
        <translation>Une autre copie du jeu joue déjà sous ce joueur, alors les progrès de ce niveau n&apos;ont pas encore pu être gardés. Ils le seront avec le niveau suivant, une fois l&apos;autre copie fermée.</translation>
    </message>
    <message>
        <source>This level&apos;s progress could not be kept: the progress file cannot be written. The game plays on.</source>
        <translation>Les progrès de ce niveau n&apos;ont pas pu être gardés&#xa0;: impossible d&apos;écrire le fichier des progrès. Le jeu continue.</translation>
    </message>
</context>
<context>
    <name>CQuestionForm</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>Usage&#xa0;: %1 [--seed N] [--data-folder] [--demo DOSSIER] [FICHIER]
Munchy Didu Algebra I&#xa0;: donne aux grenouilles les insectes valant leur nombre.
Le jeu garde ses meilleurs scores (MFALGI.plp) et ses réglages d&apos;équations
(mfalggen.plp) dans le dossier courant ou, pour un joueur choisi dans
Extras &gt; Joueur, dans le dossier de ce joueur, parmi les données du jeu.

  -h, --help     afficher ce texte et quitter
  --version      afficher la version et quitter
  --seed N       lancer le hasard à N (0 à 4294967295) au lieu de l&apos;heure,
                 pour pouvoir rejouer une partie à l&apos;identique
  --data-folder  sans joueur choisi, garder les fichiers de données et les
                 options d&apos;Extras dans le dossier de données du jeu au lieu du
                 dossier courant&#xa0;: rien n&apos;est écrit là où le jeu a été lancé
  --demo DOSSIER laisser le jeu jouer seul toute une partie, enregistrer dans
                 DOSSIER des captures PNG des moments importants, puis quitter
  FICHIER        ouvrir une partie enregistrée avec Ctrl+S en cours de jeu
</translation>
    </message>
</context>
<context>
    <name>Data files</name>
    <message>
        <source>Your high scores</source>
        <translation>Tes meilleurs scores</translation>
    </message>
    <message>
        <source>Your high score file was damaged; it is kept as it was in %1.</source>
        <translation>Le fichier de tes meilleurs scores était abîmé&#xa0;; il est gardé tel quel dans %1.</translation>
    </message>
    <message>
        <source>Your equation settings</source>
        <translation>Tes réglages d&apos;équations</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the system reports &quot;%1&quot; for %2</source>
        <translation>le système signale «&#xa0;%1&#xa0;» pour %2</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2.</source>
        <translation>%1&#xa0;: enregistrement impossible, %2.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Equation Settings</source>
        <translation>Réglages des équations</translation>
    </message>
    <message>
        <source>Use  *  for multiplication</source>
        <translation>Utiliser  *  pour la multiplication</translation>
    </message>
    <message>
        <source>Use  /  for division</source>
        <translation>Utiliser  /  pour la division</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Clear all five high scores? This cannot be undone.</source>
        <translation>Effacer les cinq meilleurs scores&#xa0;? Impossible de revenir en arrière.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nouveau record</translation>
    </message>
    <message>
        <source>Congratulations!

You made a new high score. 

Please enter your name:</source>
        <translation>Bravo&#xa0;!

Tu as établi un nouveau record. 

Écris ton nom&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Écris au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible d&apos;ouvrir la partie.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossible d&apos;enregistrer la partie.</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Check the box to make the game harder...</source>
        <translation>Coche la case pour rendre le jeu plus difficile...</translation>
    </message>
    <message>
        <source>Play Hard</source>
        <translation>Jouer en difficile</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Game sounds:</source>
        <translation>Sons du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Use Game Sounds</source>
        <translation>Activer les sons du jeu</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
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
        <translation>Soustraction  -</translation>
    </message>
    <message>
        <source>Multiplication  x</source>
        <translation>Multiplication  x</translation>
    </message>
    <message>
        <source>Division  ÷</source>
        <translation>Division  ÷</translation>
    </message>
    <message>
        <source>Positive results only</source>
        <translation>Résultats positifs seulement</translation>
    </message>
    <message>
        <source>Three-term equations</source>
        <translation>Équations à trois termes</translation>
    </message>
    <message>
        <source>Absolute values  | |</source>
        <translation>Valeurs absolues  | |</translation>
    </message>
    <message>
        <source>First term, from</source>
        <translation>Premier terme, de</translation>
    </message>
    <message>
        <source>First term, to</source>
        <translation>Premier terme, à</translation>
    </message>
    <message>
        <source>Additional terms, from</source>
        <translation>Autres termes, de</translation>
    </message>
    <message>
        <source>Additional terms, to</source>
        <translation>Autres termes, à</translation>
    </message>
    <message>
        <source>Equation Ranges</source>
        <translation>Plages de nombres</translation>
    </message>
    <message>
        <source>First term</source>
        <translation>Premier terme</translation>
    </message>
    <message>
        <source>Additional terms</source>
        <translation>Autres termes</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Équations</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>%1: please type a whole number.</source>
        <translation>%1&#xa0;: écris un nombre entier.</translation>
    </message>
    <message>
        <source>%1: please use a number from %2 to %3.</source>
        <translation>%1&#xa0;: choisis un nombre de %2 à %3.</translation>
    </message>
    <message>
        <source>First term: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation>Premier terme&#xa0;: le nombre «&#xa0;de&#xa0;» ne doit pas dépasser le nombre «&#xa0;à&#xa0;».</translation>
    </message>
    <message>
        <source>Additional terms: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation>Autres termes&#xa0;: le nombre «&#xa0;de&#xa0;» ne doit pas dépasser le nombre «&#xa0;à&#xa0;».</translation>
    </message>
    <message>
        <source>Operations: please tick at least one of %1.</source>
        <translation>Opérations&#xa0;: coche au moins une opération parmi %1.</translation>
    </message>
    <message>
        <source>Additional terms: division needs a number here, other than 0, that divides a first term.</source>
        <translation>Autres termes&#xa0;: la division a besoin ici d&apos;un nombre autre que 0 qui divise un premier terme.</translation>
    </message>
    <message>
        <source>First term: these ranges give fewer than %1 different answers, and every frog needs its own. Please widen a range or tick another operation.</source>
        <translation>Premier terme&#xa0;: ces plages donnent moins de %1 réponses différentes, et chaque grenouille a besoin de la sienne. Élargis une plage ou coche une autre opération.</translation>
    </message>
</context>
<context>
    <name>Fair Deal</name>
    <message>
        <source>Fair Deal cannot deal fair levels from these equation ranges.
The bugs are dealt the usual way until the ranges allow it.</source>
        <translation>La répartition équitable ne peut pas créer de niveaux équitables avec ces plages de nombres.
Les insectes sont répartis comme d&apos;habitude jusqu&apos;à ce que les plages le permettent.</translation>
    </message>
</context>
<context>
    <name>Level screens</name>
    <message>
        <source>Accuracy Bonus:</source>
        <translation>Précision&#xa0;:</translation>
    </message>
    <message>
        <source>Time Bonus:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <source>Level %1 Score:</source>
        <translation>Score du niveau %1&#xa0;:</translation>
    </message>
    <message>
        <source>D: %1</source>
        <translation>D: %1</translation>
    </message>
    <message>
        <source>YIPPEEEEEE!
Get ready for Level %1 ...</source>
        <translation>YOUPIIIIIII&#xa0;!
Prépare-toi pour le niveau %1...</translation>
    </message>
    <message>
        <source>OH NO!
You lost a level.</source>
        <translation>OH NON&#xa0;!
Tu as perdu un niveau.</translation>
    </message>
    <message>
        <source>OH NO!
You stay on level 1.</source>
        <translation>OH NON&#xa0;!
Tu restes au niveau 1.</translation>
    </message>
    <message>
        <source>ARGH!
You just missed Level %1...</source>
        <translation>ARGH&#xa0;!
Le niveau %1 t&apos;a échappé de peu...</translation>
    </message>
    <message>
        <source>Congratulations! All your tadpoles are now frogs!</source>
        <translation>Bravo&#xa0;! Tes têtards sont tous des grenouilles&#xa0;!</translation>
    </message>
    <message>
        <source>

A free game from the Munchy Didu team

%1</source>
        <translation>

Un jeu gratuit de l&apos;équipe Munchy Didu

%1</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Viens nous voir sur %1</translation>
    </message>
    <message>
        <source>More games at %1</source>
        <translation>D&apos;autres jeux sur %1</translation>
    </message>
    <message>
        <source>Say hello at %1</source>
        <translation>Dis bonjour sur %1</translation>
    </message>
    <message>
        <source>Game news at %1</source>
        <translation>Nouveautés sur %1</translation>
    </message>
    <message>
        <source>Find us at %1</source>
        <translation>Retrouve-nous sur %1</translation>
    </message>
    <message>
        <source>

A PERFECT GAME!

You passed every Level!</source>
        <translation>

UNE PARTIE PARFAITE&#xa0;!

Tu as réussi tous les niveaux&#xa0;!</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>Fantastique&#xa0;!</translation>
    </message>
    <message>
        <source>Great job!</source>
        <translation>Bien joué&#xa0;!</translation>
    </message>
    <message>
        <source>Superb!</source>
        <translation>Superbe&#xa0;!</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Excellent&#xa0;!</translation>
    </message>
    <message>
        <source>Terrific!</source>
        <translation>Génial&#xa0;!</translation>
    </message>
    <message>
        <source>Help your tadpoles become frogs!</source>
        <translation>Aide tes têtards à devenir des grenouilles&#xa0;!</translation>
    </message>
    <message>
        <source>Get ready for Level %1 ...</source>
        <translation>Prépare-toi pour le niveau %1...</translation>
    </message>
    <message numerus="yes">
        <source>%d Tadpoles left...</source>
        <comment>%d Tadpole left...</comment>
        <translation>
            <numerusform>%d têtard restant...</numerusform>
            <numerusform>%d têtards restants...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause the game; press P again to play</source>
        <translation>Mettre le jeu en pause&#xa0;; appuie encore sur P pour jouer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Equations</source>
        <translation>&amp;Équations</translation>
    </message>
    <message>
        <source>Modify Equation Generator Settings</source>
        <translation>Modifier les réglages des équations</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Difficulté</translation>
    </message>
    <message>
        <source>Set game difficulty settings.</source>
        <translation>Régler la difficulté du jeu.</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Turn Game Sounds On/Off</source>
        <translation>Activer ou couper les sons du jeu</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Display High Scores</source>
        <translation>Afficher les meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Big Pond</source>
        <translation>&amp;Grand étang</translation>
    </message>
    <message>
        <source>Show the pond as large as the window allows</source>
        <translation>Afficher l&apos;étang aussi grand que la fenêtre le permet</translation>
    </message>
    <message>
        <source>Equation &amp;Ranges...</source>
        <translation>&amp;Plages de nombres...</translation>
    </message>
    <message>
        <source>Choose the operations and the numbers of the equations</source>
        <translation>Choisir les opérations et les nombres des équations</translation>
    </message>
    <message>
        <source>&amp;Fair Deal</source>
        <translation>&amp;Répartition équitable</translation>
    </message>
    <message>
        <source>Deal every level so that a can be worked out and every frog has a bug (from the next level on)</source>
        <translation>Répartir chaque niveau pour que a puisse être trouvé et que chaque grenouille ait un insecte (dès le niveau suivant)</translation>
    </message>
    <message>
        <source>My &amp;Mistakes...</source>
        <translation>&amp;Mes erreurs...</translation>
    </message>
    <message>
        <source>Look back at this game&apos;s wrong bugs</source>
        <translation>Revoir les mauvais insectes de cette partie</translation>
    </message>
    <message>
        <source>Learning &amp;Help</source>
        <translation>&amp;Coup de pouce</translation>
    </message>
    <message>
        <source>Show what a wrong bug really equals and ring the selected frog</source>
        <translation>Montrer ce que vaut vraiment un mauvais insecte et entourer la grenouille choisie</translation>
    </message>
    <message>
        <source>&amp;Calm Pond</source>
        <translation>Étang ca&amp;lme</translation>
    </message>
    <message>
        <source>Bugs and tadpoles at half speed, the time bonus draining at half the rate</source>
        <translation>Insectes et têtards deux fois plus lents, le bonus de temps baisse deux fois moins vite</translation>
    </message>
    <message>
        <source>&amp;Instructions..</source>
        <translation>&amp;Instructions..</translation>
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
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Redessiner</translation>
    </message>
    <message>
        <source>&amp;Player...</source>
        <translation>&amp;Joueur...</translation>
    </message>
    <message>
        <source>Choose who plays: each player keeps their own high scores and settings</source>
        <translation>Choisir qui joue&#xa0;: chaque joueur garde ses propres meilleurs scores et réglages</translation>
    </message>
    <message>
        <source>Pr&amp;ogress...</source>
        <translation>Pr&amp;ogrès...</translation>
    </message>
    <message>
        <source>See the player&apos;s progress: games, accuracy by kind of equation, the equations missed</source>
        <translation>Voir les progrès du joueur&#xa0;: parties, précision par type d&apos;équation, équations ratées</translation>
    </message>
</context>
<context>
    <name>My Mistakes</name>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>The bug</source>
        <translation>L&apos;insecte</translation>
    </message>
    <message>
        <source>a was</source>
        <translation>a valait</translation>
    </message>
    <message>
        <source>It really is</source>
        <translation>Il vaut vraiment</translation>
    </message>
    <message>
        <source>You fed it to</source>
        <translation>Tu l&apos;as donné à</translation>
    </message>
    <message>
        <source>the frog with %1</source>
        <translation>la grenouille du %1</translation>
    </message>
    <message>
        <source>No wrong bugs yet in this game. Well done!</source>
        <translation>Aucun mauvais insecte dans cette partie. Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Wrong bugs in this game: %1. Each line shows what the bug really came to.</source>
        <translation>Mauvais insectes dans cette partie&#xa0;: %1. Chaque ligne montre ce que valait vraiment l&apos;insecte.</translation>
    </message>
    <message>
        <source>My Mistakes</source>
        <translation>Mes erreurs</translation>
    </message>
    <message>
        <source>Game of</source>
        <translation>Partie du</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Toutes les parties</translation>
    </message>
    <message>
        <source>The game of %1 (%2)</source>
        <translation>La partie du %1 (%2)</translation>
    </message>
    <message>
        <source>Wrong bugs of your games, the newest first. Each line shows what the bug really came to.</source>
        <translation>Les mauvais insectes de tes parties, les plus récents d&apos;abord. Chaque ligne montre ce que valait vraiment l&apos;insecte.</translation>
    </message>
</context>
<context>
    <name>Pond</name>
    <message>
        <source>Munchy</source>
        <translation>Miam</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Press P to play</source>
        <translation>Appuie sur P pour jouer</translation>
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
        <translation>Ajouter (+)</translation>
    </message>
    <message>
        <source>Taking away (-)</source>
        <translation>Enlever (-)</translation>
    </message>
    <message>
        <source>Times (x)</source>
        <translation>Multiplier (x)</translation>
    </message>
    <message>
        <source>Sharing (÷)</source>
        <translation>Partager (÷)</translation>
    </message>
    <message>
        <source>Distance |...|</source>
        <translation>Distance |...|</translation>
    </message>
    <message>
        <source>Three terms</source>
        <translation>Trois termes</translation>
    </message>
    <message>
        <source>not played yet</source>
        <translation>pas encore joué</translation>
    </message>
    <message>
        <source>%1% right (%2 bugs, %3 wrong clicks)</source>
        <translation>%1&#xa0;% de réussite (%2 insectes, %3 clics ratés)</translation>
    </message>
    <message>
        <source>Accuracy by kind of equation</source>
        <translation>Précision par type d&apos;équation</translation>
    </message>
    <message>
        <source>Accuracy in the last games (1 is the oldest)</source>
        <translation>Précision dans les dernières parties (1 est la plus ancienne)</translation>
    </message>
    <message>
        <source>Equations most often missed</source>
        <translation>Équations le plus souvent ratées</translation>
    </message>
    <message>
        <source>None. Well done!</source>
        <translation>Aucune. Bravo&#xa0;!</translation>
    </message>
    <message>
        <source> (a was %1)</source>
        <translation> (a valait %1)</translation>
    </message>
    <message>
        <source>%1: once</source>
        <translation>%1&#xa0;: une fois</translation>
    </message>
    <message>
        <source>%1: %2 times</source>
        <translation>%1&#xa0;: %2 fois</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progrès de %1</translation>
    </message>
    <message>
        <source>Games played: %1    Levels finished: %2    Highest level reached: %3</source>
        <translation>Parties jouées&#xa0;: %1    Niveaux terminés&#xa0;: %2    Plus haut niveau atteint&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>Sounds</name>
    <message>
        <source>Can&apos;t find resource</source>
        <translation>Ressource introuvable</translation>
    </message>
    <message>
        <source>Can&apos;t load resource</source>
        <translation>Impossible de charger la ressource</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>Impossible de jouer le son</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Munchy Didu(tm) Math Algebra (I)   Free to play and share at %1</source>
        <translation>Munchy Didu(tm) Math Algebra (I)   À jouer et partager librement&#xa0;: %1</translation>
    </message>
</context>
</TS>
