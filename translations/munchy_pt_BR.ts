<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>About this program</source>
        <translation>Sobre este programa</translation>
    </message>
    <message>
        <source>Didu:
Click on a  frog to make it Munchy, then click again on a bug to help the frog to eat the bug.</source>
        <translation>Didu:
Clique num sapo para ele ficar Fominha e depois clique num inseto para o sapo comê-lo.</translation>
    </message>
    <message>
        <source>Bug:
Help your frogs eat the right bugs by matching equations on the bugs to the corresponding solutions on the frogs. 

NOTE: First use your Noggin to figure out the value of the variable &apos;a&apos; in the equations on the bugs... then eat them!</source>
        <translation>Inseto:
Ajude seus sapos a comer os insetos certos: a equação do inseto tem que dar o número do sapo. 

DICA: Primeiro use a cuca para descobrir o valor da variável &apos;a&apos; nas equações dos insetos... e aí é só comer!</translation>
    </message>
    <message>
        <source>Tadpole:
The more bugs your frog family eats, the more your tadpoles will turn into new frogs.</source>
        <translation>Girino:
Quanto mais insetos sua família de sapos comer, mais girinos vão virar sapos novos.</translation>
    </message>
    <message>
        <source>Score Ball:
Your score and Time Bonus are shown on floating score balls during the game.</source>
        <translation>Bola de pontos:
Seus pontos e o bônus de tempo aparecem em bolas flutuantes durante o jogo.</translation>
    </message>
    <message>
        <source>Stuck? Learning Help in the Extras menu shows what a wrong bug really equals.</source>
        <translation>Empacou? A Ajudinha, no menu Extras, mostra quanto um inseto errado vale de verdade.</translation>
    </message>
    <message>
        <source>SET YOUR DISPLAY TO MORE THAN 256 COLORS!</source>
        <translation>USE UMA TELA COM MAIS DE 256 CORES!</translation>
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
        <translation>Remover o jogador %1, com todos os recordes e configurações? Isso não pode ser desfeito.</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Play as</source>
        <translation>Jogar como</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Novo...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renomear...</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Remover...</translation>
    </message>
    <message>
        <source>No Player</source>
        <translation>Sem jogador</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Nobody has chosen a name yet: the game keeps the shared scores and settings.
Choose a player, or make a new one.</source>
        <translation>Ninguém escolheu um nome ainda: o jogo usa os recordes e as configurações compartilhados.
Escolha um jogador ou crie um novo.</translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation>Jogando agora: %1</translation>
    </message>
</context>
<context>
    <name>CPlayerNameForm</name>
    <message>
        <source>Rename Player</source>
        <translation>Renomear jogador</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Novo jogador</translation>
    </message>
    <message>
        <source>The player&apos;s name:</source>
        <translation>Nome do jogador:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Não foi possível salvar o nome do jogador em %1.</translation>
    </message>
    <message>
        <source>Please type a name for the player.</source>
        <translation>Digite um nome para o jogador.</translation>
    </message>
    <message>
        <source>A player&apos;s name can have at most %1 characters.</source>
        <translation>O nome de um jogador pode ter no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>There is already a player called %1. Please choose another name.</source>
        <translation>Já existe um jogador chamado %1. Escolha outro nome.</translation>
    </message>
    <message>
        <source>A folder for this player cannot be made: the system reports &quot;%1&quot; for %2.</source>
        <translation>Não foi possível criar uma pasta para este jogador: o sistema informa &quot;%1&quot; para %2.</translation>
    </message>
    <message>
        <source>The player %1 is no longer there.</source>
        <translation>O jogador %1 não existe mais.</translation>
    </message>
    <message>
        <source>The player %1 cannot be removed: the system reports &quot;%2&quot; for %3.</source>
        <translation>Não foi possível remover o jogador %1: o sistema informa &quot;%2&quot; para %3.</translation>
    </message>
</context>
<context>
    <name>CPlopperApp</name>
    <message>
        <source>The player %1 is no longer there, so the game plays without a player.</source>
        <translation>O jogador %1 não existe mais, então o jogo continua sem jogador.</translation>
    </message>
</context>
<context>
    <name>CProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>No progress is kept for this game yet. Choose a player (Extras, Player...) and every level that player finishes is kept, to look back at here.</source>
        <translation>Ainda não há progresso guardado para este jogo. Escolha um jogador (Extras, Jogador...) e cada nível que ele terminar fica guardado para você rever aqui.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Exportar progresso</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Written:
%1
%2</source>
        <translation>Arquivos gravados:
%1
%2</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
</context>
<context>
    <name>CProgressRecorder</name>
    <message>
        <source>The progress file could not be read. It was kept as %1 and a new one was started.</source>
        <translation>Não foi possível ler o arquivo de progresso. Ele foi guardado como %1 e um novo foi criado.</translation>
    </message>
    <message>
        <source>Another copy of the game is playing as this player, so this level&apos;s progress could not be kept yet. It will be kept with the next level, once the other copy is closed.</source>
        <translation>Outra cópia do jogo está jogando com este jogador, então o progresso deste nível ainda não pôde ser guardado. Ele será guardado com o próximo nível, quando a outra cópia for fechada.</translation>
    </message>
    <message>
        <source>This level&apos;s progress could not be kept: the progress file cannot be written. The game plays on.</source>
        <translation>Não foi possível guardar o progresso deste nível: o arquivo de progresso não pode ser gravado. O jogo continua.</translation>
    </message>
</context>
<context>
    <name>CQuestionForm</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Uso: %1 [--seed N] [--data-folder] [--demo PASTA] [ARQUIVO]
Munchy Didu Algebra I: dê a cada sapo os insetos que valem o número dele.
O jogo guarda os recordes (MFALGI.plp) e as configurações das equações
(mfalggen.plp) na pasta atual ou, para um jogador escolhido em
Extras &gt; Jogador, na pasta desse jogador dentro da pasta de dados do jogo.

  -h, --help     mostra este texto e sai
  --version      mostra a versão e sai
  --seed N       inicia o gerador aleatório em N (0 a 4294967295) em vez da
                 hora do dia, para que uma partida possa ser repetida igual
  --data-folder  sem jogador escolhido, guarda os arquivos de dados e as opções
                 do menu Extras na pasta de dados do jogo em vez da pasta
                 atual, para que nada seja gravado onde o jogo foi iniciado
  --demo PASTA   deixa o jogo jogar sozinho uma partida inteira, salvando em
                 PASTA, como arquivos PNG, imagens dos momentos importantes, e
                 depois sai
  ARQUIVO        abre uma partida gravada com Ctrl+S depois de o jogo começar
</translation>
    </message>
</context>
<context>
    <name>Data files</name>
    <message>
        <source>Your high scores</source>
        <translation>seus recordes</translation>
    </message>
    <message>
        <source>Your high score file was damaged; it is kept as it was in %1.</source>
        <translation>O arquivo dos seus recordes estava danificado; ele foi guardado do jeito que estava em %1.</translation>
    </message>
    <message>
        <source>Your equation settings</source>
        <translation>suas configurações das equações</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 é somente leitura</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>não foi possível gravar %1</translation>
    </message>
    <message>
        <source>the system reports &quot;%1&quot; for %2</source>
        <translation>o sistema informa &quot;%1&quot; para %2</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2.</source>
        <translation>Não foi possível salvar %1: %2.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Equation Settings</source>
        <translation>Configurações das equações</translation>
    </message>
    <message>
        <source>Use  *  for multiplication</source>
        <translation>Usar  *  para multiplicação</translation>
    </message>
    <message>
        <source>Use  /  for division</source>
        <translation>Usar  /  para divisão</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Clear all five high scores? This cannot be undone.</source>
        <translation>Apagar os cinco recordes? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Novo recorde</translation>
    </message>
    <message>
        <source>Congratulations!

You made a new high score. 

Please enter your name:</source>
        <translation>Parabéns!

Você bateu um novo recorde! 

Digite o seu nome:</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Digite no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Não foi possível abrir o documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Não foi possível salvar o documento.</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Check the box to make the game harder...</source>
        <translation>Marque a caixa para deixar o jogo mais difícil...</translation>
    </message>
    <message>
        <source>Play Hard</source>
        <translation>Jogar no difícil</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Game sounds:</source>
        <translation>Sons do jogo:</translation>
    </message>
    <message>
        <source>Use Game Sounds</source>
        <translation>Usar os sons do jogo</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>Equation Ranges</name>
    <message>
        <source>Addition  +</source>
        <translation>Adição  +</translation>
    </message>
    <message>
        <source>Subtraction  -</source>
        <translation>Subtração  -</translation>
    </message>
    <message>
        <source>Multiplication  x</source>
        <translation>Multiplicação  x</translation>
    </message>
    <message>
        <source>Division  ÷</source>
        <translation>Divisão  ÷</translation>
    </message>
    <message>
        <source>Positive results only</source>
        <translation>Só resultados positivos</translation>
    </message>
    <message>
        <source>Three-term equations</source>
        <translation>Equações com três termos</translation>
    </message>
    <message>
        <source>Absolute values  | |</source>
        <translation>Valores absolutos  | |</translation>
    </message>
    <message>
        <source>First term, from</source>
        <translation>Primeiro termo, de</translation>
    </message>
    <message>
        <source>First term, to</source>
        <translation>Primeiro termo, até</translation>
    </message>
    <message>
        <source>Additional terms, from</source>
        <translation>Demais termos, de</translation>
    </message>
    <message>
        <source>Additional terms, to</source>
        <translation>Demais termos, até</translation>
    </message>
    <message>
        <source>Equation Ranges</source>
        <translation>Faixas de números</translation>
    </message>
    <message>
        <source>First term</source>
        <translation>Primeiro termo</translation>
    </message>
    <message>
        <source>Additional terms</source>
        <translation>Demais termos</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Equações</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>%1: please type a whole number.</source>
        <translation>%1: digite um número inteiro.</translation>
    </message>
    <message>
        <source>%1: please use a number from %2 to %3.</source>
        <translation>%1: use um número de %2 a %3.</translation>
    </message>
    <message>
        <source>First term: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation>Primeiro termo: o número &quot;de&quot; não pode ser maior que o número &quot;até&quot;.</translation>
    </message>
    <message>
        <source>Additional terms: the &quot;from&quot; number must not be larger than the &quot;to&quot; number.</source>
        <translation>Demais termos: o número &quot;de&quot; não pode ser maior que o número &quot;até&quot;.</translation>
    </message>
    <message>
        <source>Operations: please tick at least one of %1.</source>
        <translation>Operações: marque pelo menos uma destas: %1.</translation>
    </message>
    <message>
        <source>Additional terms: division needs a number here, other than 0, that divides a first term.</source>
        <translation>Demais termos: para a divisão, aqui é preciso um número diferente de 0 que divida um primeiro termo.</translation>
    </message>
    <message>
        <source>First term: these ranges give fewer than %1 different answers, and every frog needs its own. Please widen a range or tick another operation.</source>
        <translation>Primeiro termo: estas faixas dão menos de %1 respostas diferentes, e cada sapo precisa da sua. Aumente uma faixa ou marque outra operação.</translation>
    </message>
</context>
<context>
    <name>Fair Deal</name>
    <message>
        <source>Fair Deal cannot deal fair levels from these equation ranges.
The bugs are dealt the usual way until the ranges allow it.</source>
        <translation>O Sorteio justo não consegue montar níveis justos com estas faixas de números.
Os insetos são sorteados do jeito de sempre até que as faixas permitam.</translation>
    </message>
</context>
<context>
    <name>Level screens</name>
    <message>
        <source>Accuracy Bonus:</source>
        <translation>Precisão:</translation>
    </message>
    <message>
        <source>Time Bonus:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Level %1 Score:</source>
        <translation>Nível %1: pontos</translation>
    </message>
    <message>
        <source>D: %1</source>
        <translation>D: %1</translation>
    </message>
    <message>
        <source>YIPPEEEEEE!
Get ready for Level %1 ...</source>
        <translation>UHUUUUUUL!
Prepare-se para o nível %1 ...</translation>
    </message>
    <message>
        <source>OH NO!
You lost a level.</source>
        <translation>AI, NÃO!
Perdeu um nível.</translation>
    </message>
    <message>
        <source>OH NO!
You stay on level 1.</source>
        <translation>AI, NÃO!
Você fica no nível 1.</translation>
    </message>
    <message>
        <source>ARGH!
You just missed Level %1...</source>
        <translation>ARGH!
Faltou pouco para o nível %1...</translation>
    </message>
    <message>
        <source>Congratulations! All your tadpoles are now frogs!</source>
        <translation>Parabéns! Todos os seus girinos viraram sapos!</translation>
    </message>
    <message>
        <source>

A free game from the Munchy Didu team

%1</source>
        <translation>

Um jogo grátis da equipe Munchy Didu

%1</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Visite-nos em %1</translation>
    </message>
    <message>
        <source>More games at %1</source>
        <translation>Mais jogos em %1</translation>
    </message>
    <message>
        <source>Say hello at %1</source>
        <translation>Diga oi em %1</translation>
    </message>
    <message>
        <source>Game news at %1</source>
        <translation>Novidades em %1</translation>
    </message>
    <message>
        <source>Find us at %1</source>
        <translation>Estamos em %1</translation>
    </message>
    <message>
        <source>

A PERFECT GAME!

You passed every Level!</source>
        <translation>

UM JOGO PERFEITO!

Você venceu todos os níveis!</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>Fantástico!</translation>
    </message>
    <message>
        <source>Great job!</source>
        <translation>Mandou bem!</translation>
    </message>
    <message>
        <source>Superb!</source>
        <translation>Show de bola!</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Excelente!</translation>
    </message>
    <message>
        <source>Terrific!</source>
        <translation>Sensacional!</translation>
    </message>
    <message>
        <source>Help your tadpoles become frogs!</source>
        <translation>Ajude seus girinos a virar sapos!</translation>
    </message>
    <message>
        <source>Get ready for Level %1 ...</source>
        <translation>Prepare-se para o nível %1 ...</translation>
    </message>
    <message numerus="yes">
        <source>%d Tadpoles left...</source>
        <comment>%d Tadpole left...</comment>
        <translation>
            <numerusform>Resta %d girino...</numerusform>
            <numerusform>Restam %d girinos...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Pause the game; press P again to play</source>
        <translation>Pausa o jogo; aperte P de novo para jogar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;status</translation>
    </message>
    <message>
        <source>&amp;Equations</source>
        <translation>&amp;Equações</translation>
    </message>
    <message>
        <source>Modify Equation Generator Settings</source>
        <translation>Muda as configurações do gerador de equações</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Dificuldade</translation>
    </message>
    <message>
        <source>Set game difficulty settings.</source>
        <translation>Define a dificuldade do jogo.</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Turn Game Sounds On/Off</source>
        <translation>Liga/desliga os sons do jogo</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Display High Scores</source>
        <translation>Mostra os recordes</translation>
    </message>
    <message>
        <source>&amp;Big Pond</source>
        <translation>&amp;Lagoa grande</translation>
    </message>
    <message>
        <source>Show the pond as large as the window allows</source>
        <translation>Mostra a lagoa do maior tamanho que a janela permite</translation>
    </message>
    <message>
        <source>Equation &amp;Ranges...</source>
        <translation>&amp;Faixas de números...</translation>
    </message>
    <message>
        <source>Choose the operations and the numbers of the equations</source>
        <translation>Escolha as operações e os números das equações</translation>
    </message>
    <message>
        <source>&amp;Fair Deal</source>
        <translation>&amp;Sorteio justo</translation>
    </message>
    <message>
        <source>Deal every level so that a can be worked out and every frog has a bug (from the next level on)</source>
        <translation>Sorteia cada nível para que dê para descobrir a e cada sapo tenha um inseto (a partir do próximo nível)</translation>
    </message>
    <message>
        <source>My &amp;Mistakes...</source>
        <translation>&amp;Meus erros...</translation>
    </message>
    <message>
        <source>Look back at this game&apos;s wrong bugs</source>
        <translation>Reveja os insetos errados desta partida</translation>
    </message>
    <message>
        <source>Learning &amp;Help</source>
        <translation>&amp;Ajudinha</translation>
    </message>
    <message>
        <source>Show what a wrong bug really equals and ring the selected frog</source>
        <translation>Mostra quanto um inseto errado vale de verdade e põe um anel no sapo escolhido</translation>
    </message>
    <message>
        <source>&amp;Calm Pond</source>
        <translation>Lagoa &amp;calma</translation>
    </message>
    <message>
        <source>Bugs and tadpoles at half speed, the time bonus draining at half the rate</source>
        <translation>Insetos e girinos na metade da velocidade; o bônus de tempo diminui duas vezes mais devagar</translation>
    </message>
    <message>
        <source>&amp;Instructions..</source>
        <translation>&amp;Instruções..</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Redesenhar</translation>
    </message>
    <message>
        <source>&amp;Player...</source>
        <translation>&amp;Jogador...</translation>
    </message>
    <message>
        <source>Choose who plays: each player keeps their own high scores and settings</source>
        <translation>Escolha quem joga: cada jogador tem seus próprios recordes e configurações</translation>
    </message>
    <message>
        <source>Pr&amp;ogress...</source>
        <translation>&amp;Progresso...</translation>
    </message>
    <message>
        <source>See the player&apos;s progress: games, accuracy by kind of equation, the equations missed</source>
        <translation>Veja o progresso do jogador: partidas, precisão por tipo de equação, equações erradas</translation>
    </message>
</context>
<context>
    <name>My Mistakes</name>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>The bug</source>
        <translation>O inseto</translation>
    </message>
    <message>
        <source>a was</source>
        <translation>a valia</translation>
    </message>
    <message>
        <source>It really is</source>
        <translation>Na verdade é</translation>
    </message>
    <message>
        <source>You fed it to</source>
        <translation>Você deu para</translation>
    </message>
    <message>
        <source>the frog with %1</source>
        <translation>o sapo com %1</translation>
    </message>
    <message>
        <source>No wrong bugs yet in this game. Well done!</source>
        <translation>Nenhum inseto errado nesta partida até agora. Muito bem!</translation>
    </message>
    <message>
        <source>Wrong bugs in this game: %1. Each line shows what the bug really came to.</source>
        <translation>Insetos errados nesta partida: %1. Cada linha mostra quanto o inseto dava de verdade.</translation>
    </message>
    <message>
        <source>My Mistakes</source>
        <translation>Meus erros</translation>
    </message>
    <message>
        <source>Game of</source>
        <translation>Partida de</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Todas as partidas</translation>
    </message>
    <message>
        <source>The game of %1 (%2)</source>
        <translation>A partida de %1 (%2)</translation>
    </message>
    <message>
        <source>Wrong bugs of your games, the newest first. Each line shows what the bug really came to.</source>
        <translation>Insetos errados das suas partidas, os mais novos primeiro. Cada linha mostra quanto o inseto dava de verdade.</translation>
    </message>
</context>
<context>
    <name>Pond</name>
    <message>
        <source>Munchy</source>
        <translation>Fominha</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Press P to play</source>
        <translation>Aperte P e jogue</translation>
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
        <translation>Somar (+)</translation>
    </message>
    <message>
        <source>Taking away (-)</source>
        <translation>Tirar (-)</translation>
    </message>
    <message>
        <source>Times (x)</source>
        <translation>Vezes (x)</translation>
    </message>
    <message>
        <source>Sharing (÷)</source>
        <translation>Dividir (÷)</translation>
    </message>
    <message>
        <source>Distance |...|</source>
        <translation>Distância |...|</translation>
    </message>
    <message>
        <source>Three terms</source>
        <translation>Três termos</translation>
    </message>
    <message>
        <source>not played yet</source>
        <translation>ainda não jogado</translation>
    </message>
    <message>
        <source>%1% right (%2 bugs, %3 wrong clicks)</source>
        <translation>%1% certos (%2 insetos, %3 cliques errados)</translation>
    </message>
    <message>
        <source>Accuracy by kind of equation</source>
        <translation>Precisão por tipo de equação</translation>
    </message>
    <message>
        <source>Accuracy in the last games (1 is the oldest)</source>
        <translation>Precisão nas últimas partidas (1 é a mais antiga)</translation>
    </message>
    <message>
        <source>Equations most often missed</source>
        <translation>Equações que você mais errou</translation>
    </message>
    <message>
        <source>None. Well done!</source>
        <translation>Nenhuma. Muito bem!</translation>
    </message>
    <message>
        <source> (a was %1)</source>
        <translation> (a valia %1)</translation>
    </message>
    <message>
        <source>%1: once</source>
        <translation>%1: uma vez</translation>
    </message>
    <message>
        <source>%1: %2 times</source>
        <translation>%1: %2 vezes</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progresso de %1</translation>
    </message>
    <message>
        <source>Games played: %1    Levels finished: %2    Highest level reached: %3</source>
        <translation>Partidas jogadas: %1    Níveis concluídos: %2    Nível mais alto: %3</translation>
    </message>
</context>
<context>
    <name>Sounds</name>
    <message>
        <source>Can&apos;t find resource</source>
        <translation>Recurso não encontrado</translation>
    </message>
    <message>
        <source>Can&apos;t load resource</source>
        <translation>Não foi possível carregar o recurso</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>Não foi possível tocar o som</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Munchy Didu(tm) Math Algebra (I)   Free to play and share at %1</source>
        <translation>Munchy Didu(tm) Math Algebra (I)   Grátis para jogar e compartilhar em %1</translation>
    </message>
</context>
</TS>
