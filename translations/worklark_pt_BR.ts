<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ActionsCommandLine</name>
    <message>
        <source>Worklark has no project called “%1”.</source>
        <translation>O Worklark não tem nenhum projeto chamado “%1”.</translation>
    </message>
    <message>
        <source>More than one project is called “%1”; name it by its identifier.</source>
        <translation>Há mais de um projeto chamado “%1”; indique-o pelo identificador.</translation>
    </message>
    <message>
        <source>Name the project to count: worklark start &lt;project&gt;</source>
        <translation>Indique o projeto a contar: worklark start &lt;projeto&gt;</translation>
    </message>
    <message>
        <source>“worklark %1” takes no arguments.</source>
        <translation>“worklark %1” não aceita argumentos.</translation>
    </message>
    <message>
        <source>Worklark isn&apos;t running.</source>
        <translation>O Worklark não está em execução.</translation>
    </message>
</context>
<context>
    <name>AskCard</name>
    <message>
        <source>You&apos;re in a %1 call</source>
        <translation>Você está em uma chamada do %1</translation>
    </message>
    <message>
        <source>Your %1 call, %2</source>
        <translation>Sua chamada do %1, %2</translation>
    </message>
    <message>
        <source>Call with %1, %2</source>
        <translation>Chamada com %1, %2</translation>
    </message>
    <message>
        <source>%1. Which project was it for?</source>
        <translation>%1. Era para qual projeto?</translation>
    </message>
    <message>
        <source>Since %1. Which project is it for?</source>
        <translation>Desde %1. É para qual projeto?</translation>
    </message>
    <message>
        <source>%1. Was this work? For which project?</source>
        <translation>%1. Era trabalho? Para qual projeto?</translation>
    </message>
    <message>
        <source>Is this work? For which project? Worklark remembers it for next time.</source>
        <translation>É trabalho? Para qual projeto? O Worklark vai lembrar na próxima vez.</translation>
    </message>
    <message>
        <source>On your phone, %1%2. Which project was it for?</source>
        <translation>No seu celular, %1%2. Era para qual projeto?</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>Can&apos;t reach “%1”. Is the drive connected?</source>
        <translation>Não foi possível acessar “%1”. A unidade está conectada?</translation>
    </message>
    <message>
        <source>That isn&apos;t a Worklark backup. Choose a folder starting with “%1”, or the Worklark Backups folder.</source>
        <translation>Isso não é um backup do Worklark. Escolha uma pasta que comece com “%1” ou a pasta Worklark Backups.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the backup to “%1”. Is there room on it?</source>
        <translation>Não foi possível gravar o backup em “%1”. Há espaço livre?</translation>
    </message>
    <message>
        <source>Restore the backup from %1?</source>
        <translation>Restaurar o backup de %1?</translation>
    </message>
    <message>
        <source> It replaces what&apos;s in Worklark on this computer now; a backup of that is made first.</source>
        <translation> Ele substitui o que está agora no Worklark neste computador; antes é feito um backup disso.</translation>
    </message>
    <message>
        <source> Your other computers get the restored data too.</source>
        <translation> Seus outros computadores também recebem os dados restaurados.</translation>
    </message>
    <message>
        <source> Worklark opens again when it&apos;s done.</source>
        <translation> O Worklark abre de novo quando terminar.</translation>
    </message>
    <message>
        <source> Nothing was changed.</source>
        <translation> Nada foi alterado.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t make a backup of what&apos;s here now, so it didn&apos;t restore.</source>
        <translation>O Worklark não conseguiu fazer um backup do que está aqui agora, por isso não restaurou.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t encode the backup&apos;s data.</source>
        <translation>O Worklark não conseguiu codificar os dados do backup.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write Worklark&apos;s data on this computer.</source>
        <translation>Não foi possível gravar os dados do Worklark neste computador.</translation>
    </message>
    <message>
        <source>It has %1, %2 and %3 of work.</source>
        <translation>Ele tem %1, %2 e %3 de trabalho.</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 projeto</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n projeto</numerusform>
            <numerusform>%n projetos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 client</source>
        <translation>1 cliente</translation>
    </message>
    <message numerus="yes">
        <source>%n clients</source>
        <translation>
            <numerusform>%n cliente</numerusform>
            <numerusform>%n clientes</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t make “%1”: the folder “%2” doesn&apos;t exist.</source>
        <translation>Não é possível criar “%1”: a pasta “%2” não existe.</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Nothing counted this month yet</source>
        <translation>Nada contado neste mês ainda</translation>
    </message>
    <message>
        <source>%1 worked on 1 day</source>
        <translation>%1 de trabalho em 1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%1 worked on %n days</source>
        <translation>
            <numerusform>%1 de trabalho em %n dia</numerusform>
            <numerusform>%1 de trabalho em %n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CalendarWatcher</name>
    <message>
        <source>No calendar service runs on this computer, so Worklark can&apos;t ask about meetings. It reads the calendars of GNOME and of online accounts through Evolution Data Server.</source>
        <translation>Nenhum serviço de calendário está em execução neste computador, por isso o Worklark não pode perguntar sobre reuniões. Ele lê os calendários do GNOME e das contas on-line pelo Evolution Data Server.</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Unknown command: %1</source>
        <translation>Comando desconhecido: %1</translation>
    </message>
    <message>
        <source>Usage: worklark [LINK]
       worklark start PROJECT | stop | today

Without arguments Worklark starts, or brings the running one&apos;s window to the front.

Actions, answered by the running Worklark (it is never started for them):
  start PROJECT   start counting the project with that name
  stop            stop counting
  today           print today&apos;s time per project

Links (also handed to a running Worklark):
  worklark://open              show the window
  worklark://teams             open the team settings
  worklark://join?invite=CODE  join a team
  worklark://probe             write a diagnostic probe

Environment:
  WORKLARK_DATA=FOLDER        keep the data and the settings in FOLDER
  WORKLARK_API=URL            the service address (https, or http to this machine only)
  WORKLARK_LOG_STDERR=1       also write the diagnostic log to standard error

Test switches (the first three only together with WORKLARK_DATA, so they never touch
your own hours):
  WORKLARK_SELFTEST=phases    run the phase self-test and quit
  WORKLARK_TEST_REMOVE=1|keep remove everything at start (keep: keep the hours)
  WORKLARK_TEST_RESTORE=FILE  restore the backup FILE and quit
  WORKLARK_SAMPLE_ASKS=1      add sample questions to the question queue

  -v, --version               print the version
  -h, --help                  print this help
</source>
        <translation>Uso: worklark [LINK]
       worklark start PROJETO | stop | today

Sem argumentos, o Worklark é iniciado ou traz para a frente a janela do que já está em execução.

Ações, respondidas pelo Worklark em execução (ele nunca é iniciado para elas):
  start PROJETO   começar a contar o projeto com esse nome
  stop            parar de contar
  today           mostrar o tempo de hoje por projeto

Links (também repassados a um Worklark em execução):
  worklark://open              mostrar a janela
  worklark://teams             abrir as configurações de equipe
  worklark://join?invite=CÓDIGO  entrar em uma equipe
  worklark://probe             gravar uma sonda de diagnóstico

Ambiente:
  WORKLARK_DATA=PASTA         manter os dados e as configurações em PASTA
  WORKLARK_API=URL            o endereço do serviço (https, ou http só para esta máquina)
  WORKLARK_LOG_STDERR=1       gravar também o log de diagnóstico na saída de erro padrão

Opções de teste (as três primeiras só junto com WORKLARK_DATA, para nunca mexerem
nas suas próprias horas):
  WORKLARK_SELFTEST=phases    executar o autoteste de fases e sair
  WORKLARK_TEST_REMOVE=1|keep remover tudo ao iniciar (keep: manter as horas)
  WORKLARK_TEST_RESTORE=ARQUIVO  restaurar o backup ARQUIVO e sair
  WORKLARK_SAMPLE_ASKS=1      adicionar perguntas de exemplo à fila de perguntas

  -v, --version               mostrar a versão
  -h, --help                  mostrar esta ajuda
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Worklark</source>
        <translation>Worklark</translation>
    </message>
    <message>
        <source>Time Tracker</source>
        <translation>Controle de horas</translation>
    </message>
    <message>
        <source>Counts the hours you work for clients</source>
        <translation>Conta as horas que você trabalha para clientes</translation>
    </message>
    <message>
        <source>time;hours;timesheet;tracking;clients;projects;invoice;freelance;</source>
        <translation>tempo;horas;planilha de horas;controle;clientes;projetos;fatura;freelancer;</translation>
    </message>
    <message>
        <source>Worklark Widget</source>
        <translation>Widget do Worklark</translation>
    </message>
    <message>
        <source>Time Tracker Widget</source>
        <translation>Widget de controle de horas</translation>
    </message>
    <message>
        <source>Today&apos;s hours on the desktop</source>
        <translation>As horas de hoje na área de trabalho</translation>
    </message>
    <message>
        <source>time;hours;today;widget;</source>
        <translation>tempo;horas;hoje;widget;</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>%1 h</source>
        <comment>Hours, short: 1.7 h</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>Seconds, short</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <comment>Hours and minutes, short: 1 h 05 m</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>Minutes, short</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 dia</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
</context>
<context>
    <name>FeedbackRounds</name>
    <message>
        <source>Feedback round %1</source>
        <translation>Rodada de alterações %1</translation>
    </message>
    <message>
        <source>All work</source>
        <translation>Todo o trabalho</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>The first edit of a project, before feedback rounds</comment>
        <translation>Edição</translation>
    </message>
</context>
<context>
    <name>FloatingTimer</name>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>When there is no tray</source>
        <translation>Quando não houver bandeja</translation>
    </message>
</context>
<context>
    <name>ImageReading</name>
    <message>
        <source>This file is not an image Worklark can read.</source>
        <translation>Este arquivo não é uma imagem que o Worklark consiga ler.</translation>
    </message>
    <message>
        <source>This image is too large to use. Choose one of at most 64 million pixels.</source>
        <translation>Esta imagem é grande demais. Escolha uma de no máximo 64 milhões de pixels.</translation>
    </message>
    <message>
        <source>This image could not be read, or is too large to use.</source>
        <translation>Não foi possível ler esta imagem, ou ela é grande demais.</translation>
    </message>
    <message>
        <source>This file could not be opened.</source>
        <translation>Não foi possível abrir este arquivo.</translation>
    </message>
    <message>
        <source>This image could not be made ready for storing.</source>
        <translation>Não foi possível preparar esta imagem para ser guardada.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Use Image</source>
        <translation>Usar imagem</translation>
    </message>
</context>
<context>
    <name>ItemLayout</name>
    <message>
        <source>View</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galeria</translation>
    </message>
    <message>
        <source>Show as a list or as a gallery</source>
        <translation>Mostrar como lista ou como galeria</translation>
    </message>
</context>
<context>
    <name>JobsCard</name>
    <message>
        <source>%1 d</source>
        <comment>Days, short: 2.5 d</comment>
        <translation>%1 d</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Restart Worklark to change the language?</source>
        <translation>Reiniciar o Worklark para mudar o idioma?</translation>
    </message>
    <message>
        <source>Your projects keep counting where they were.</source>
        <translation>Seus projetos continuam contando de onde estavam.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New in Worklark</source>
        <translation>Novidades do Worklark</translation>
    </message>
    <message>
        <source>Plus a few things you might have missed.</source>
        <translation>E algumas coisas que você pode ter perdido.</translation>
    </message>
</context>
<context>
    <name>PayCard</name>
    <message>
        <source>AGREED</source>
        <translation>COMBINADO</translation>
    </message>
    <message>
        <source>Every hour you track earns %1.</source>
        <translation>Cada hora que você registra vale %1.</translation>
    </message>
    <message>
        <source>%1 days × %2 = %3. Each hour you track is worth %4.</source>
        <translation>%1 dias × %2 = %3. Cada hora que você registra vale %4.</translation>
    </message>
    <message>
        <source>No limit on days. Each hour you track is worth %1.</source>
        <translation>Sem limite de dias. Cada hora que você registra vale %1.</translation>
    </message>
    <message>
        <source>Add the days you plan to spend, to see what a day and an hour are worth.</source>
        <translation>Adicione os dias que você pretende dedicar, para ver quanto valem um dia e uma hora.</translation>
    </message>
    <message>
        <source>%1 over %2 days works out at %3 a day, %4 an hour.</source>
        <translation>%1 em %2 dias dá %3 por dia, %4 por hora.</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / hora</translation>
    </message>
    <message>
        <source>%1 / day · %2 h day</source>
        <translation>%1 / dia · dia de %2 h</translation>
    </message>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 de %2 dias</translation>
    </message>
    <message>
        <source>%1 days worked</source>
        <translation>%1 dias trabalhados</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Over by %1 days</source>
        <translation>%1 dias acima</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>Faltam %1 dias</translation>
    </message>
    <message>
        <source>Worth %1 per hour so far</source>
        <translation>Até agora, %1 por hora</translation>
    </message>
    <message>
        <source>The agreed %1 days now work out at %2 per hour instead of %3</source>
        <translation>Os %1 dias combinados agora dão %2 por hora em vez de %3</translation>
    </message>
</context>
<context>
    <name>PayKind</name>
    <message>
        <source>Per hour</source>
        <translation>Por hora</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Por dia</translation>
    </message>
    <message>
        <source>Fixed total</source>
        <translation>Valor fechado</translation>
    </message>
</context>
<context>
    <name>PayLine</name>
    <message>
        <source>%1 per hour · no budget</source>
        <translation>%1 por hora · sem orçamento</translation>
    </message>
    <message>
        <source>No rate set</source>
        <translation>Nenhum valor definido</translation>
    </message>
    <message>
        <source>%1 per day · no days agreed</source>
        <translation>%1 por dia · sem dias combinados</translation>
    </message>
    <message>
        <source>Fixed · no budget set</source>
        <translation>Valor fechado · sem orçamento</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 acima</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Faltam %1</translation>
    </message>
    <message>
        <source>%1 of %2 days · %3</source>
        <translation>%1 de %2 dias · %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>Period</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semana passada</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Mês passado</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Ano passado</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Todo o período</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>Inside a sentence: No time counted today yet</extracomment>
        <translation>hoje</translation>
    </message>
    <message>
        <source>this week</source>
        <extracomment>Inside a sentence: No time counted this week yet</extracomment>
        <translation>nesta semana</translation>
    </message>
    <message>
        <source>last week</source>
        <extracomment>Inside a sentence: No time counted last week yet</extracomment>
        <translation>na semana passada</translation>
    </message>
    <message>
        <source>this month</source>
        <extracomment>Inside a sentence: No time counted this month yet</extracomment>
        <translation>neste mês</translation>
    </message>
    <message>
        <source>last month</source>
        <extracomment>Inside a sentence: No time counted last month yet</extracomment>
        <translation>no mês passado</translation>
    </message>
    <message>
        <source>this year</source>
        <extracomment>Inside a sentence: No time counted this year yet</extracomment>
        <translation>neste ano</translation>
    </message>
    <message>
        <source>last year</source>
        <extracomment>Inside a sentence: No time counted last year yet</extracomment>
        <translation>no ano passado</translation>
    </message>
    <message>
        <source>of all time</source>
        <extracomment>Inside a sentence: No time counted of all time yet</extracomment>
        <translation>no total</translation>
    </message>
</context>
<context>
    <name>PhaseFigures</name>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 de %2 dias</translation>
    </message>
    <message>
        <source>Shared with 1 other project: name and apps change there too.</source>
        <translation>Compartilhada com 1 outro projeto: nome e apps também mudam lá.</translation>
    </message>
    <message>
        <source>Shared with %1 other projects: name and apps change there too.</source>
        <translation>Compartilhada com %1 outros projetos: nome e apps também mudam lá.</translation>
    </message>
</context>
<context>
    <name>PhaseTemplate</name>
    <message>
        <source>Film production</source>
        <translation>Produção audiovisual</translation>
    </message>
    <message>
        <source>Pre-production</source>
        <translation>Pré-produção</translation>
    </message>
    <message>
        <source>Script and storyboard</source>
        <translation>Roteiro e storyboard</translation>
    </message>
    <message>
        <source>Planning and crew</source>
        <translation>Planejamento e equipe</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Filmagem</translation>
    </message>
    <message>
        <source>Post-production</source>
        <translation>Pós-produção</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Colour grading</source>
        <translation>Correção de cor</translation>
    </message>
    <message>
        <source>Sound design</source>
        <translation>Desenho de som</translation>
    </message>
    <message>
        <source>Motion graphics</source>
        <translation>Motion graphics</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Web development</source>
        <translation>Desenvolvimento web</translation>
    </message>
    <message>
        <source>Discovery</source>
        <translation>Descoberta</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Desenvolvimento</translation>
    </message>
    <message>
        <source>Testing and launch</source>
        <translation>Testes e lançamento</translation>
    </message>
    <message>
        <source>Product development</source>
        <translation>Desenvolvimento de produto</translation>
    </message>
    <message>
        <source>Research</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Prototyping</source>
        <translation>Prototipagem</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Engenharia</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lançamento</translation>
    </message>
    <message>
        <source>Brand and graphic design</source>
        <translation>Marca e design gráfico</translation>
    </message>
    <message>
        <source>Briefing and research</source>
        <translation>Briefing e pesquisa</translation>
    </message>
    <message>
        <source>Concepts</source>
        <translation>Conceitos</translation>
    </message>
    <message>
        <source>Final artwork</source>
        <translation>Arte-final</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planejamento</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Music and audio</source>
        <translation>Música e áudio</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produção</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Composição</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>Mixagem</translation>
    </message>
    <message>
        <source>Mastering</source>
        <translation>Masterização</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Lançamento</translation>
    </message>
    <message>
        <source>Writing and content</source>
        <translation>Redação e conteúdo</translation>
    </message>
    <message>
        <source>Drafting</source>
        <translation>Rascunhos</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publicação</translation>
    </message>
    <message>
        <source>Marketing campaign</source>
        <translation>Campanha de marketing</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Estratégia</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Relatórios</translation>
    </message>
    <message>
        <source>Architecture and 3D</source>
        <translation>Arquitetura e 3D</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Conceito</translation>
    </message>
    <message>
        <source>Modelling</source>
        <translation>Modelagem</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Renderização</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Consultoria</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
</context>
<context>
    <name>PlaceReliability</name>
    <message>
        <source>Reliable · read from Resolve&apos;s own log</source>
        <translation>Confiável · lido do próprio log do Resolve</translation>
    </message>
    <message>
        <source>Reliable · follows the project in front, also with several open</source>
        <translation>Confiável · acompanha o projeto em primeiro plano, também com vários abertos</translation>
    </message>
    <message>
        <source>Reliable · the app says which file is open</source>
        <translation>Confiável · o app informa qual arquivo está aberto</translation>
    </message>
    <message>
        <source>Depends on the app · uses its window and the file in it</source>
        <translation>Depende do app · usa a janela dele e o arquivo nela</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>maior que %1 bytes</translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <source>No rate yet</source>
        <translation>Ainda sem valor</translation>
    </message>
    <message>
        <source>%1 / hour from %2</source>
        <translation>%1 / hora desde %2</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / hora</translation>
    </message>
    <message>
        <source>No day rate yet</source>
        <translation>Ainda sem valor por dia</translation>
    </message>
    <message>
        <source>%1 / day from %2</source>
        <translation>%1 / dia desde %2</translation>
    </message>
    <message>
        <source>%1 / day</source>
        <translation>%1 / dia</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 no total</translation>
    </message>
    <message>
        <source>No total yet</source>
        <translation>Ainda sem total</translation>
    </message>
    <message>
        <source>File manager</source>
        <translation>Gerenciador de arquivos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>this month · today %1 · this week %2</source>
        <translation>este mês · hoje %1 · esta semana %2</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Excluir “%1”?</translation>
    </message>
    <message>
        <source>Its %1 of recorded time is deleted too. This can&apos;t be undone.</source>
        <translation>O tempo registrado dele (%1) também é excluído. Isso não pode ser desfeito.</translation>
    </message>
</context>
<context>
    <name>QAction</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>New Group…</source>
        <translation>Novo grupo…</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Worklark Help</source>
        <translation>Ajuda do Worklark</translation>
    </message>
    <message>
        <source>Email Support…</source>
        <translation>Escrever para o suporte…</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Ajuda com o Worklark</translation>
    </message>
    <message>
        <source>Report a Bug…</source>
        <translation>Relatar um problema…</translation>
    </message>
    <message>
        <source>Recommend Worklark…</source>
        <translation>Recomendar o Worklark…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Termos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>An update is ready</source>
        <translation>Uma atualização está pronta</translation>
    </message>
    <message>
        <source>Only programs that run through XWayland are seen, so most of your work is not counted by itself.</source>
        <translation>Só os programas que rodam pelo XWayland são vistos, então a maior parte do seu trabalho não é contada automaticamente.</translation>
    </message>
    <message>
        <source>Windows and the front application are not seen, so nothing is counted by itself.</source>
        <translation>As janelas e o aplicativo em primeiro plano não são vistos, então nada é contado automaticamente.</translation>
    </message>
    <message>
        <source>Worklark follows GNOME (with its extension), KDE Plasma and wlroots compositors such as Sway, and every X11 desktop. You can still start and stop counting by hand.</source>
        <translation>O Worklark acompanha o GNOME (com a extensão dele), o KDE Plasma e compositores wlroots como o Sway, além de qualquer desktop X11. Você ainda pode começar e parar a contagem manualmente.</translation>
    </message>
    <message>
        <source>Worklark cannot follow this desktop</source>
        <translation>O Worklark não consegue acompanhar este desktop</translation>
    </message>
    <message>
        <source>Backups (*.json)</source>
        <translation>Backups (*.json)</translation>
    </message>
    <message>
        <source>Backup:</source>
        <translation>Backup:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Choose where Worklark keeps its backups, like a folder on your NAS or an external drive.</source>
        <translation>Escolha onde o Worklark guarda os backups, como uma pasta no seu NAS ou um disco externo.</translation>
    </message>
    <message>
        <source>Back Up Here</source>
        <translation>Fazer backup aqui</translation>
    </message>
    <message>
        <source>Choose a backup: a folder starting with “%1”, or the Worklark Backups folder for the newest one.</source>
        <translation>Escolha um backup: uma pasta que comece com “%1”, ou a pasta Worklark Backups para o mais recente.</translation>
    </message>
    <message>
        <source>Worklark can&apos;t restore this</source>
        <translation>O Worklark não consegue restaurar isto</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t restore the backup</source>
        <translation>O Worklark não conseguiu restaurar o backup</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>Phone call</source>
        <translation>Ligação telefônica</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videochamada</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Other work</source>
        <translation>Outro trabalho</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>Minutes, short</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Up to 12 hours</source>
        <translation>Até 12 horas</translation>
    </message>
    <message>
        <source> – now</source>
        <translation> – agora</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nada adicionado</translation>
    </message>
    <message>
        <source>That time was already counted.</source>
        <translation>Esse tempo já tinha sido contado.</translation>
    </message>
    <message>
        <source> added: </source>
        <translation> adicionado: </translation>
    </message>
    <message>
        <source>To </source>
        <translation>Para </translation>
    </message>
    <message>
        <source>. The rest was already counted.</source>
        <translation>. O resto já tinha sido contado.</translation>
    </message>
</context>
<context>
    <name>RoundsCard</name>
    <message>
        <source>Feedback took %1% of the time on this project.</source>
        <translation>As alterações ocuparam %1% do tempo deste projeto.</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dias</translation>
    </message>
    <message>
        <source>Start round %1</source>
        <translation>Iniciar rodada %1</translation>
    </message>
    <message>
        <source>Start feedback round %1 from when?</source>
        <translation>Iniciar a rodada de alterações %1 a partir de quando?</translation>
    </message>
    <message>
        <source>Time on %1 from then on counts toward round %2. Forgot to start it? Pick the day the changes began.</source>
        <translation>A partir daí, o tempo em %1 conta para a rodada %2. Esqueceu de iniciar? Escolha o dia em que as alterações começaram.</translation>
    </message>
</context>
<context>
    <name>SessionEditor</name>
    <message>
        <source>Ends before it starts</source>
        <translation>Termina antes de começar</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Remove Worklark</source>
        <translation>Remover o Worklark</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>That project isn&apos;t in Worklark anymore.</source>
        <translation>Esse projeto não está mais no Worklark.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t start counting on %1.</source>
        <translation>O Worklark não conseguiu começar a contar %1.</translation>
    </message>
    <message>
        <source>Counting on %1.</source>
        <translation>Contando %1.</translation>
    </message>
    <message>
        <source>Worklark wasn&apos;t counting.</source>
        <translation>O Worklark não estava contando.</translation>
    </message>
    <message>
        <source>Stopped counting on %1.</source>
        <translation>Parou de contar %1.</translation>
    </message>
    <message>
        <source>Worklark isn&apos;t running.</source>
        <translation>O Worklark não está em execução.</translation>
    </message>
    <message>
        <source>%1 today, worth %2.</source>
        <translation>%1 hoje, valendo %2.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The running Worklark did not answer.</source>
        <translation>O Worklark em execução não respondeu.</translation>
    </message>
</context>
<context>
    <name>SummaryData</name>
    <message>
        <source>Your hours</source>
        <translation>Suas horas</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>No client</source>
        <translation>Sem cliente</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>No time counted in this period.</source>
        <translation>Nenhum tempo contado neste período.</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Tudo junto</translation>
    </message>
</context>
<context>
    <name>SummaryPdf</name>
    <message>
        <source>There is no private temporary folder.</source>
        <translation>Não há nenhuma pasta temporária privada.</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Não foi possível desenhar a página.</translation>
    </message>
</context>
<context>
    <name>SummaryText</name>
    <message>
        <source>Total: %1 · %2</source>
        <comment>Hours, then money</comment>
        <translation>Total: %1 · %2</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Sem cliente</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Someone who left</source>
        <translation>Alguém que saiu</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>agora mesmo</translation>
    </message>
    <message>
        <source>%1 minute ago</source>
        <translation>há %1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 hour ago</source>
        <translation>há %1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ontem</translation>
    </message>
    <message>
        <source>%1 day ago</source>
        <translation>há %1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date %1</source>
        <translation>Atualizado %1</translation>
    </message>
</context>
<context>
    <name>Tracker</name>
    <message>
        <source>Feedback round %1 started</source>
        <translation>Rodada de alterações %1 iniciada</translation>
    </message>
    <message>
        <source>Asking again in 10 minutes</source>
        <translation>Vou perguntar de novo em 10 minutos</translation>
    </message>
    <message>
        <source>Still counting</source>
        <translation>Ainda contando</translation>
    </message>
    <message>
        <source>Now counting</source>
        <translation>Contando agora</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Longe do computador</translation>
    </message>
    <message>
        <source>%1 counts here now</source>
        <translation>%1 conta aqui agora</translation>
    </message>
    <message>
        <source>%1 closed, but %2 is still open.</source>
        <translation>%1 foi fechado, mas %2 ainda está aberto.</translation>
    </message>
    <message>
        <source>%1 closed, but %2 are still open.</source>
        <translation>%1 foi fechado, mas %2 ainda estão abertos.</translation>
    </message>
    <message>
        <source>%1 closed. %2 is still open.</source>
        <translation>%1 foi fechado. %2 ainda está aberto.</translation>
    </message>
    <message>
        <source>%1 closed. %2 are still open.</source>
        <translation>%1 foi fechado. %2 ainda estão abertos.</translation>
    </message>
    <message>
        <source>%1 is closed, and you&apos;ve been in %2 for %3 min. Was that for this project?</source>
        <translation>%1 está fechado e você está em %2 há %3 min. Era para este projeto?</translation>
    </message>
    <message>
        <source>Recognised %1</source>
        <translation>%1 reconhecido</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Paused while you&apos;re away</source>
        <translation>Pausado enquanto você está ausente</translation>
    </message>
    <message>
        <source>Allow Worklark to see %1&apos;s tabs</source>
        <translation>Permita que o Worklark veja as abas do %1</translation>
    </message>
    <message>
        <source>Paused on %1</source>
        <translation>Pausado em %1</translation>
    </message>
    <message>
        <source>Paused: %1 is on another desktop</source>
        <translation>Pausado: %1 está em outra área de trabalho</translation>
    </message>
    <message>
        <source>Paused while you&apos;re in %1</source>
        <translation>Pausado enquanto você está em %1</translation>
    </message>
    <message>
        <source>Waiting for one of its apps</source>
        <translation>Esperando um dos apps dele</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list in a sentence: the first names joined by commas, then the last name</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>A website open in a browser, e.g. &quot;figma.com in Firefox&quot;</extracomment>
        <translation>%1 no %2</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Your projects, clients and hours</source>
        <translation>Seus projetos, clientes e horas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>The widget&apos;s data</source>
        <translation>Os dados do widget</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Its menu entries and icon</source>
        <translation>As entradas de menu e o ícone</translation>
    </message>
    <message>
        <source>Its links to the browsers and GNOME Shell</source>
        <translation>As conexões com os navegadores e o GNOME Shell</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Another Worklark is using this data folder but does not answer.</source>
        <translation>Outro Worklark está usando esta pasta de dados, mas não responde.</translation>
    </message>
</context>
<context>
    <name>wl::AccessibilityRow</name>
    <message>
        <source>Worklark can see which project is open</source>
        <translation>O Worklark consegue ver qual projeto está aberto</translation>
    </message>
    <message>
        <source>Allow Accessibility to follow your projects</source>
        <translation>Permita a acessibilidade para acompanhar seus projetos</translation>
    </message>
    <message>
        <source>Let Worklark see which project is open</source>
        <translation>Deixe o Worklark ver qual projeto está aberto</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Permitir…</translation>
    </message>
</context>
<context>
    <name>wl::Account</name>
    <message>
        <source>Couldn&apos;t save your name. Try again in a moment.</source>
        <translation>Não foi possível salvar seu nome. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the photo. Try again in a moment.</source>
        <translation>Não foi possível salvar a foto. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that. Try again in a moment.</source>
        <translation>Não foi possível salvar. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Try again in a moment.</source>
        <translation>Não foi possível acessar %1. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>Your account is deleted.</source>
        <translation>Sua conta foi excluída.</translation>
    </message>
    <message>
        <source>You own a team. Delete the team first, then your account.</source>
        <translation>Você é dono de uma equipe. Exclua a equipe primeiro e depois sua conta.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the account. Try again in a moment.</source>
        <translation>Não foi possível excluir a conta. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>That invite has expired. Ask for a new one.</source>
        <translation>Esse convite expirou. Peça um novo.</translation>
    </message>
    <message>
        <source>That invite was already used.</source>
        <translation>Esse convite já foi usado.</translation>
    </message>
    <message>
        <source>That invite link doesn&apos;t work. Ask for a new one.</source>
        <translation>Esse link de convite não funciona. Peça um novo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Check your connection and try again.</source>
        <translation>Não foi possível acessar %1. Verifique sua conexão e tente de novo.</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an email address.</source>
        <translation>Isso não parece um endereço de e-mail.</translation>
    </message>
    <message>
        <source>That&apos;s a few codes in a row. Wait a bit and try again.</source>
        <translation>Foram vários códigos seguidos. Espere um pouco e tente de novo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send a code (%1). Try again in a moment.</source>
        <translation>Não foi possível enviar um código (%1). Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>That code isn&apos;t right. Check the email and try again.</source>
        <translation>Esse código não está certo. Confira o e-mail e tente de novo.</translation>
    </message>
    <message>
        <source>That code has expired. Send a new one.</source>
        <translation>Esse código expirou. Envie um novo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t sign in. Try again in a moment.</source>
        <translation>Não foi possível entrar. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>We need an email address to make your account. Try again and share it, or use your email.</source>
        <translation>Precisamos de um endereço de e-mail para criar sua conta. Tente de novo e compartilhe o e-mail, ou use seu e-mail.</translation>
    </message>
    <message>
        <source>Signing in didn&apos;t work. Try again, or use your email.</source>
        <translation>Não foi possível entrar. Tente de novo ou use seu e-mail.</translation>
    </message>
    <message>
        <source>Signing in took too long. Try again.</source>
        <translation>A entrada demorou demais. Tente de novo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 to join the team. Open the invite link again in a moment.</source>
        <translation>Não foi possível acessar %1 para entrar na equipe. Abra o link de convite de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>You&apos;re already in %1.</source>
        <translation>Você já está em %1.</translation>
    </message>
    <message>
        <source>You joined %1.</source>
        <translation>Você entrou em %1.</translation>
    </message>
    <message>
        <source>You joined the team.</source>
        <translation>Você entrou na equipe.</translation>
    </message>
    <message>
        <source>Only the team&apos;s owner or an admin can do that.</source>
        <translation>Só o dono da equipe ou um administrador pode fazer isso.</translation>
    </message>
    <message>
        <source>They&apos;re already in the team.</source>
        <translation>Essa pessoa já está na equipe.</translation>
    </message>
    <message>
        <source>That&apos;s a lot of invites in a row. Try again tomorrow.</source>
        <translation>Foram muitos convites seguidos. Tente de novo amanhã.</translation>
    </message>
    <message>
        <source>The owner can&apos;t leave. Delete the team instead.</source>
        <translation>O dono não pode sair. Exclua a equipe.</translation>
    </message>
    <message>
        <source>Type the team&apos;s name exactly to delete it.</source>
        <translation>Digite o nome exato da equipe para excluí-la.</translation>
    </message>
    <message>
        <source>Give the team a name.</source>
        <translation>Dê um nome à equipe.</translation>
    </message>
    <message>
        <source>Add your name in your profile first, so the team knows who you are.</source>
        <translation>Adicione primeiro seu nome no perfil, para a equipe saber quem você é.</translation>
    </message>
    <message>
        <source>That didn&apos;t work. Try again in a moment.</source>
        <translation>Não deu certo. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>You were signed out. Sign in again in Settings.</source>
        <translation>Você foi desconectado. Entre de novo em Configurações.</translation>
    </message>
</context>
<context>
    <name>wl::AddTimeButton</name>
    <message>
        <source>Add time</source>
        <translation>Adicionar tempo</translation>
    </message>
    <message>
        <source>Add time you worked without Worklark counting</source>
        <translation>Adicione tempo que você trabalhou sem o Worklark contar</translation>
    </message>
</context>
<context>
    <name>wl::AddToProjectButton</name>
    <message>
        <source>Add to project</source>
        <translation>Adicionar ao projeto</translation>
    </message>
</context>
<context>
    <name>wl::AdminAccounts</name>
    <message>
        <source>email code</source>
        <translation>código por e-mail</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>just installed</source>
        <translation>recém-instalado</translation>
    </message>
    <message>
        <source>Search email or name</source>
        <translation>Buscar e-mail ou nome</translation>
    </message>
    <message>
        <source>An account is made the first time someone signs in (Apple, Google or an email code). Macs are where they&apos;re signed in. News means they said yes to news by email.</source>
        <translation>Uma conta é criada na primeira vez que alguém entra (Apple, Google ou um código por e-mail). Macs são onde a pessoa entrou. Novidades significa que ela aceitou novidades por e-mail.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>seen %1</source>
        <translation>visto em %1</translation>
    </message>
    <message>
        <source>signs in with %1</source>
        <translation>entra com %1</translation>
    </message>
    <message>
        <source>yes to news</source>
        <translation>sim para novidades</translation>
    </message>
    <message>
        <source>A Mac</source>
        <translation>Um Mac</translation>
    </message>
    <message>
        <source>last %1</source>
        <translation>último em %1</translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipes</translation>
    </message>
    <message>
        <source>Macs</source>
        <translation>Macs</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copiar e-mail</translation>
    </message>
    <message>
        <source>No accounts here.</source>
        <translation>Nenhuma conta aqui.</translation>
    </message>
</context>
<context>
    <name>wl::AdminActivity</name>
    <message>
        <source>Email, Mac or ref code</source>
        <translation>E-mail, Mac ou código de indicação</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Back to problems</source>
        <translation>Voltar aos problemas</translation>
    </message>
    <message>
        <source>Problems are downloads on a phone or PC (the Mac app won&apos;t open there) and bug reports. Likely bots are greyed out.</source>
        <translation>Problemas são downloads em um celular ou PC (o app para Mac não abre lá) e relatórios de bug. Prováveis bots aparecem em cinza.</translation>
    </message>
    <message>
        <source>Everything for %1</source>
        <translation>Tudo sobre %1</translation>
    </message>
    <message>
        <source>What went wrong in the last 30 days</source>
        <translation>O que deu errado nos últimos 30 dias</translation>
    </message>
    <message>
        <source>Nothing recorded for &quot;%1&quot;.</source>
        <translation>Nada registrado para “%1”.</translation>
    </message>
    <message>
        <source>Nothing went wrong in the last 30 days.</source>
        <translation>Nada deu errado nos últimos 30 dias.</translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>country %1</source>
        <translation>país %1</translation>
    </message>
</context>
<context>
    <name>wl::AdminClient</name>
    <message>
        <source>Something went wrong (%1).</source>
        <translation>Algo deu errado (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1.</source>
        <translation>Não foi possível acessar %1.</translation>
    </message>
    <message>
        <source>Log in first.</source>
        <translation>Entre primeiro.</translation>
    </message>
    <message>
        <source>Sign in to Worklark first.</source>
        <translation>Entre no Worklark primeiro.</translation>
    </message>
    <message>
        <source>Log in again.</source>
        <translation>Entre novamente.</translation>
    </message>
</context>
<context>
    <name>wl::AdminGrowth</name>
    <message>
        <source>Referral payouts</source>
        <translation>Pagamentos de indicação</translation>
    </message>
    <message>
        <source>Send the money by bank transfer, then press Mark as paid. Each friend who buys through someone&apos;s link gives them €2.50 credit (counted after 14 days, if the friend kept Worklark). From €25 they ask for it on their account page. Mark as paid emails them and you the statement.</source>
        <translation>Envie o dinheiro por transferência bancária e clique em Marcar como pago. Cada amigo que compra pelo link de alguém dá a essa pessoa € 2,50 de crédito (contado após 14 dias, se o amigo ficou com o Worklark). A partir de € 25 ela pede na página da conta. Marcar como pago envia o extrato por e-mail para ela e para você.</translation>
    </message>
    <message>
        <source>Windows interest</source>
        <translation>Interesse no Windows</translation>
    </message>
    <message>
        <source>News list: accounts that said yes to news by email</source>
        <translation>Lista de novidades: contas que aceitaram novidades por e-mail</translation>
    </message>
    <message>
        <source>Search email</source>
        <translation>Buscar e-mail</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Waitlist</source>
        <translation>Lista de espera</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>Baixar CSV</translation>
    </message>
    <message>
        <source>Launch email</source>
        <translation>E-mail de lançamento</translation>
    </message>
    <message>
        <source>Send the launch email</source>
        <translation>Enviar o e-mail de lançamento</translation>
    </message>
    <message>
        <source>Sent %1 to %2? They and you get an email with the payout statement (PDF).</source>
        <translation>Enviou %1 para %2? Vocês dois recebem um e-mail com o extrato do pagamento (PDF).</translation>
    </message>
    <message>
        <source>Mark as paid</source>
        <translation>Marcar como pago</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>asked %1</source>
        <translation>pedido em %1</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>pago em %1</translation>
    </message>
    <message>
        <source>People: 1 person who gave the site their email</source>
        <translation>Pessoas: 1 pessoa que deu o e-mail ao site</translation>
    </message>
    <message numerus="yes">
        <source>People: %n people who gave the site their email</source>
        <translation>
            <numerusform>Pessoas: %n pessoa que deu o e-mail ao site</numerusform>
            <numerusform>Pessoas: %n pessoas que deram o e-mail ao site</numerusform>
        </translation>
    </message>
    <message>
        <source>updates</source>
        <translation>atualizações</translation>
    </message>
    <message>
        <source>download link</source>
        <translation>link de download</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desativado</translation>
    </message>
    <message>
        <source>through %1</source>
        <translation>por %1</translation>
    </message>
    <message>
        <source>asked for the link on a phone or PC</source>
        <translation>pediu o link em um celular ou PC</translation>
    </message>
    <message>
        <source>friend code %1</source>
        <translation>código de amigo %1</translation>
    </message>
    <message>
        <source>no launch email yet</source>
        <translation>ainda sem e-mail de lançamento</translation>
    </message>
    <message>
        <source>had the launch email</source>
        <translation>recebeu o e-mail de lançamento</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Arquivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Most votes from: %1</source>
        <translation>Mais votos de: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people on the waitlist haven&apos;t had it yet.</source>
        <translation>
            <numerusform>%1 de %n pessoa na lista de espera ainda não recebeu.</numerusform>
            <numerusform>%1 de %n pessoas na lista de espera ainda não receberam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n people on the waitlist have had it.</source>
        <translation>
            <numerusform>A %n pessoa na lista de espera já recebeu.</numerusform>
            <numerusform>Todas as %n pessoas na lista de espera já receberam.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy 1 address</source>
        <translation>Copiar 1 endereço</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n addresses</source>
        <translation>
            <numerusform>Copiar %n endereço</numerusform>
            <numerusform>Copiar %n endereços</numerusform>
        </translation>
    </message>
    <message>
        <source>Send the launch email to 1 person now? Each gets it once.</source>
        <translation>Enviar agora o e-mail de lançamento para 1 pessoa? Cada uma recebe só uma vez.</translation>
    </message>
    <message numerus="yes">
        <source>Send the launch email to %n people now? Each gets it once.</source>
        <translation>
            <numerusform>Enviar agora o e-mail de lançamento para %n pessoa? Cada uma recebe só uma vez.</numerusform>
            <numerusform>Enviar agora o e-mail de lançamento para %n pessoas? Cada uma recebe só uma vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message numerus="yes">
        <source>Sent to %n people.</source>
        <translation>
            <numerusform>Enviado para %n pessoa.</numerusform>
            <numerusform>Enviado para %n pessoas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No payouts asked for yet.</source>
        <translation>Nenhum pagamento pedido ainda.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Extrato</translation>
    </message>
    <message>
        <source>Copy IBAN</source>
        <translation>Copiar IBAN</translation>
    </message>
    <message>
        <source>paid</source>
        <translation>pago</translation>
    </message>
    <message>
        <source>to pay</source>
        <translation>a pagar</translation>
    </message>
    <message>
        <source>Copy addresses</source>
        <translation>Copiar endereços</translation>
    </message>
    <message>
        <source>yes since %1</source>
        <translation>sim desde %1</translation>
    </message>
    <message>
        <source>Nobody yet.</source>
        <translation>Ninguém ainda.</translation>
    </message>
    <message>
        <source>Nobody here yet.</source>
        <translation>Ninguém aqui ainda.</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copiar e-mail</translation>
    </message>
</context>
<context>
    <name>wl::AdminHome</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>Precisa de você</translation>
    </message>
    <message>
        <source>Downloads and Macs</source>
        <translation>Downloads e Macs</translation>
    </message>
    <message>
        <source>Downloads count once per visitor per day. A Mac counts as active when Worklark checked in; &quot;gone quiet&quot; means not for 30 days, which usually means it was removed.</source>
        <translation>Downloads contam uma vez por visitante por dia. Um Mac conta como ativo quando o Worklark se comunicou; “ficou em silêncio” significa que não há 30 dias, o que geralmente quer dizer que foi removido.</translation>
    </message>
    <message>
        <source>Today: %1, no problems this week</source>
        <translation>Hoje: %1, sem problemas nesta semana</translation>
    </message>
    <message>
        <source>Today: %1, %2 this week</source>
        <translation>Hoje: %1, %2 nesta semana</translation>
    </message>
    <message numerus="yes">
        <source>%n want news</source>
        <translation>
            <numerusform>%n quer novidades</numerusform>
            <numerusform>%n querem novidades</numerusform>
        </translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipes</translation>
    </message>
    <message>
        <source>Referrals owed</source>
        <translation>Indicações devidas</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Nada a pagar</translation>
    </message>
    <message>
        <source>1 payout to send</source>
        <translation>1 pagamento a enviar</translation>
    </message>
    <message numerus="yes">
        <source>%n payouts to send</source>
        <translation>
            <numerusform>%n pagamento a enviar</numerusform>
            <numerusform>%n pagamentos a enviar</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows votes</source>
        <translation>Votos no Windows</translation>
    </message>
    <message numerus="yes">
        <source>%n this week</source>
        <translation>
            <numerusform>%n nesta semana</numerusform>
            <numerusform>%n nesta semana</numerusform>
        </translation>
    </message>
    <message>
        <source>Send %1 to %2</source>
        <translation>Enviar %1 para %2</translation>
    </message>
    <message>
        <source>Referral payout, asked %1</source>
        <translation>Pagamento de indicação, pedido em %1</translation>
    </message>
    <message>
        <source>%1 is full</source>
        <translation>%1 está cheia</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people, %2 waiting</source>
        <translation>
            <numerusform>%1 de %n pessoa, %2 aguardando</numerusform>
            <numerusform>%1 de %n pessoas, %2 aguardando</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>1 more problem this week</source>
        <translation>mais 1 problema nesta semana</translation>
    </message>
    <message numerus="yes">
        <source>%n more problems this week</source>
        <translation>
            <numerusform>mais %n problema nesta semana</numerusform>
            <numerusform>mais %n problemas nesta semana</numerusform>
        </translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>Ver atividade</translation>
    </message>
    <message>
        <source>Nothing. All calm.</source>
        <translation>Nada. Tudo calmo.</translation>
    </message>
</context>
<context>
    <name>wl::AdminInbox</name>
    <message>
        <source>Mail sent to addresses at worklark.app, and bug reports from the app</source>
        <translation>E-mails enviados para endereços em worklark.app e relatórios de bug do app</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this message.</source>
        <translation>Não foi possível carregar esta mensagem.</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 para %2</translation>
    </message>
    <message>
        <source>cc %1</source>
        <translation>cc %1</translation>
    </message>
    <message>
        <source>%1 (%2 KB)</source>
        <translation>%1 (%2 KB)</translation>
    </message>
    <message>
        <source>Couldn&apos;t load %1 just now.</source>
        <translation>Não foi possível carregar %1 agora.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Nada aqui.</translation>
    </message>
</context>
<context>
    <name>wl::AdminLogin</name>
    <message>
        <source>Log in once on this computer. It then opens straight away for 90 days.</source>
        <translation>Entre uma vez neste computador. Depois ele abre direto por 90 dias.</translation>
    </message>
    <message>
        <source>Admin password</source>
        <translation>Senha de administrador</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Código de 6 dígitos</translation>
    </message>
    <message>
        <source>Email me a code instead</source>
        <translation>Receber um código por e-mail</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>A code is on its way to your inbox.</source>
        <translation>Um código está a caminho da sua caixa de entrada.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>Digite o código do seu app autenticador.</translation>
    </message>
    <message>
        <source>Sent. Check your inbox.</source>
        <translation>Enviado. Confira sua caixa de entrada.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
</context>
<context>
    <name>wl::AdminMacs</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Gone quiet</source>
        <translation>Em silêncio</translation>
    </message>
    <message>
        <source>A Mac shows an email address when it sent a bug report with one. Press Story to see everything that happened on it.</source>
        <translation>Um Mac mostra um endereço de e-mail quando enviou um relatório de bug com um. Clique em Histórico para ver tudo o que aconteceu nele.</translation>
    </message>
    <message>
        <source>1 Mac, from their daily check-in</source>
        <translation>1 Mac, pelo aviso diário</translation>
    </message>
    <message numerus="yes">
        <source>%n Macs, from their daily check-in</source>
        <translation>
            <numerusform>%n Mac, pelo aviso diário</numerusform>
            <numerusform>%n Macs, pelo aviso diário</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>First opened %1</source>
        <translation>Aberto pela primeira vez em %1</translation>
    </message>
    <message>
        <source>last seen %1</source>
        <translation>visto por último em %1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>baixado em %1</translation>
    </message>
    <message>
        <source>No Macs here yet.</source>
        <translation>Nenhum Mac aqui ainda.</translation>
    </message>
    <message>
        <source>quiet</source>
        <translation>em silêncio</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>wl::AdminPages</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Nada aqui ainda.</translation>
    </message>
</context>
<context>
    <name>wl::AdminSection</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipes</translation>
    </message>
    <message>
        <source>Macs</source>
        <translation>Macs</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Caixa de entrada</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>Crescimento</translation>
    </message>
</context>
<context>
    <name>wl::AdminTeams</name>
    <message>
        <source>A team&apos;s people limit is how many people it may have. Owners ask for more by mail: raise the limit here when an owner asks. Invites stop at the limit.</source>
        <translation>O limite de pessoas de uma equipe é quantas pessoas ela pode ter. Os donos pedem mais por e-mail: aumente o limite aqui quando um dono pedir. Os convites param no limite.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people</source>
        <translation>
            <numerusform>%1 de %n pessoa</numerusform>
            <numerusform>%1 de %n pessoas</numerusform>
        </translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>How many people may %1 have?</source>
        <translation>Quantas pessoas %1 pode ter?</translation>
    </message>
    <message>
        <source>How many people may this team have?</source>
        <translation>Quantas pessoas esta equipe pode ter?</translation>
    </message>
    <message>
        <source>No teams yet.</source>
        <translation>Nenhuma equipe ainda.</translation>
    </message>
    <message>
        <source>Change limit</source>
        <translation>Alterar limite</translation>
    </message>
</context>
<context>
    <name>wl::AdminTexts</name>
    <message>
        <source>Probably a bot (opened the download link without pressing it, as %1)</source>
        <translation>Provavelmente um bot (abriu o link de download sem clicar nele, como %1)</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Downloaded on %1: the Mac app won&apos;t open there</source>
        <translation>Baixado em %1: o app para Mac não abre lá</translation>
    </message>
    <message>
        <source> (pressed %1)</source>
        <translation> (clicou em %1)</translation>
    </message>
    <message>
        <source>download it anyway</source>
        <translation>baixar mesmo assim</translation>
    </message>
    <message>
        <source>Worklark %1 ran for the first time</source>
        <translation>Worklark %1 foi executado pela primeira vez</translation>
    </message>
    <message>
        <source>Bug report: %1</source>
        <translation>Relatório de bug: %1</translation>
    </message>
    <message>
        <source> (with crash log)</source>
        <translation> (com log de falha)</translation>
    </message>
</context>
<context>
    <name>wl::AdminView</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Forget this computer</source>
        <translation>Esquecer este computador</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>Flows on %1</source>
        <translation>Fluxos em %1</translation>
    </message>
    <message>
        <source>Two-step setup on %1</source>
        <translation>Verificação em duas etapas em %1</translation>
    </message>
</context>
<context>
    <name>wl::AppChip</name>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Choose which websites count</source>
        <translation>Escolher quais sites contam</translation>
    </message>
</context>
<context>
    <name>wl::AppIcons</name>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
</context>
<context>
    <name>wl::AppPicker</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Buscar apps</translation>
    </message>
    <message>
        <source>Add work apps</source>
        <translation>Adicionar apps de trabalho</translation>
    </message>
    <message>
        <source>Add helper apps</source>
        <translation>Adicionar apps auxiliares</translation>
    </message>
    <message>
        <source>Apps for %1</source>
        <translation>Apps para %1</translation>
    </message>
    <message>
        <source>this phase</source>
        <translation>esta fase</translation>
    </message>
    <message>
        <source>Always ask in these apps</source>
        <translation>Sempre perguntar nestes apps</translation>
    </message>
    <message>
        <source>Opening one asks to start this project.</source>
        <translation>Abrir um deles pergunta se é para iniciar este projeto.</translation>
    </message>
    <message>
        <source>Counted only while this project runs.</source>
        <translation>Contado só enquanto este projeto está rodando.</translation>
    </message>
    <message>
        <source>Opening one moves the project into this phase.</source>
        <translation>Abrir um deles passa o projeto para esta fase.</translation>
    </message>
    <message>
        <source>Opening one always asks what you&apos;re working on.</source>
        <translation>Abrir um deles sempre pergunta em que você está trabalhando.</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Abertos agora</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Todos os apps</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Helper app in this project</source>
        <translation>App auxiliar neste projeto</translation>
    </message>
    <message>
        <source>Work app in this project</source>
        <translation>App de trabalho neste projeto</translation>
    </message>
    <message>
        <source>No app called “%1”</source>
        <translation>Nenhum app chamado “%1”</translation>
    </message>
</context>
<context>
    <name>wl::AppSuggestionCard</name>
    <message>
        <source>this project</source>
        <translation>este projeto</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>Adicionar %1 a %2?</translation>
    </message>
    <message>
        <source>You keep switching between %1 and %2. Its time would count on this project too.</source>
        <translation>Você alterna muito entre %1 e %2. O tempo nele também contaria neste projeto.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
</context>
<context>
    <name>wl::AppUsageView</name>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>in apps %1, while you were at your computer</source>
        <translation>em apps %1, enquanto você estava no computador</translation>
    </message>
    <message>
        <source>Nothing yet. Worklark counts the app in front whenever you&apos;re at your computer, with or without a project.</source>
        <translation>Nada ainda. O Worklark conta o app em primeiro plano sempre que você está no computador, com ou sem projeto.</translation>
    </message>
</context>
<context>
    <name>wl::AskCard</name>
    <message numerus="yes">
        <source>%n calls on your phone to sort</source>
        <translation>
            <numerusform>%n ligação no celular para classificar</numerusform>
            <numerusform>%n ligações no celular para classificar</numerusform>
        </translation>
    </message>
    <message>
        <source>Other project</source>
        <translation>Outro projeto</translation>
    </message>
    <message>
        <source>Not work</source>
        <translation>Não é trabalho</translation>
    </message>
</context>
<context>
    <name>wl::Asks</name>
    <message>
        <source>%1 call</source>
        <translation>Chamada do %1</translation>
    </message>
    <message>
        <source>Call with %1</source>
        <translation>Chamada com %1</translation>
    </message>
</context>
<context>
    <name>wl::AwayCard</name>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes, count it</source>
        <translation>Sim, contar</translation>
    </message>
    <message>
        <source>You were away %1</source>
        <translation>Você esteve ausente %1</translation>
    </message>
    <message>
        <source>%1 – %2, during %3. Count this time?</source>
        <translation>%1 – %2, durante %3. Contar este tempo?</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>este projeto</translation>
    </message>
</context>
<context>
    <name>wl::BetaTag</name>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
</context>
<context>
    <name>wl::BreakCard</name>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Taking one</source>
        <translation>Vou fazer uma</translation>
    </message>
</context>
<context>
    <name>wl::BudgetAlerts</name>
    <message>
        <source>%1 is over its %2 days</source>
        <translation>%1 passou dos %2 dias</translation>
    </message>
    <message>
        <source>You&apos;ve now worked %1 days on it. Time to talk to the client, or to wrap up.</source>
        <translation>Você já trabalhou %1 dias nele. Hora de conversar com o cliente ou de encerrar.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 days</source>
        <translation>%1: %2 de %3 dias</translation>
    </message>
    <message>
        <source>That&apos;s 80% of the days agreed. Good moment to check how much is left to do.</source>
        <translation>Isso é 80% dos dias combinados. Bom momento para ver quanto ainda falta.</translation>
    </message>
    <message>
        <source>Open Worklark to see where the time went.</source>
        <translation>Abra o Worklark para ver onde o tempo foi parar.</translation>
    </message>
    <message>
        <source>%1 is over budget</source>
        <translation>%1 estourou o orçamento</translation>
    </message>
    <message>
        <source>%1 is at 80% of its budget</source>
        <translation>%1 está em 80% do orçamento</translation>
    </message>
</context>
<context>
    <name>wl::BugReportSheet</name>
    <message>
        <source>Report a bug</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>Tell what happened; Worklark adds the version and your system so you don&apos;t have to.</source>
        <translation>Conte o que aconteceu; o Worklark adiciona a versão e o seu sistema para você não precisar.</translation>
    </message>
    <message>
        <source>What happened?</source>
        <translation>O que aconteceu?</translation>
    </message>
    <message>
        <source>What did you expect instead? (optional)</source>
        <translation>O que você esperava que acontecesse? (opcional)</translation>
    </message>
    <message>
        <source>Attach Worklark&apos;s log of what it saw in your apps</source>
        <translation>Anexar o log do Worklark com o que ele viu nos seus apps</translation>
    </message>
    <message>
        <source>Attach the latest crash report (%1)</source>
        <translation>Anexar o último relatório de falha (%1)</translation>
    </message>
    <message>
        <source>Your email, if you&apos;d like a reply (optional)</source>
        <translation>Seu e-mail, se quiser uma resposta (opcional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Sent. Thank you!</source>
        <translation>Enviado. Obrigado!</translation>
    </message>
    <message>
        <source>Couldn&apos;t send it just now. The report is copied, so you can paste it into an email to %1.</source>
        <translation>Não foi possível enviar agora. O relatório foi copiado, então você pode colá-lo em um e-mail para %1.</translation>
    </message>
</context>
<context>
    <name>wl::CalendarView</name>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Go to this month</source>
        <translation>Ir para este mês</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
</context>
<context>
    <name>wl::CalendarWatcher</name>
    <message>
        <source>Calendar event</source>
        <translation>Evento do calendário</translation>
    </message>
</context>
<context>
    <name>wl::Celebration</name>
    <message>
        <source>Let&apos;s go</source>
        <translation>Vamos lá</translation>
    </message>
</context>
<context>
    <name>wl::ClientView</name>
    <message>
        <source>Delete client</source>
        <translation>Excluir cliente</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nome do cliente</translation>
    </message>
    <message>
        <source>Name of the person you work with</source>
        <translation>Nome da pessoa com quem você trabalha</translation>
    </message>
    <message>
        <source>For invoices and summaries</source>
        <translation>Para faturas e resumos</translation>
    </message>
    <message>
        <source>Address, VAT number, anything useful</source>
        <translation>Endereço, CNPJ, o que for útil</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Usual rate</source>
        <translation>Valor habitual</translation>
    </message>
    <message>
        <source>Per hour</source>
        <translation>Por hora</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Por dia</translation>
    </message>
    <message>
        <source>/ hour</source>
        <translation>/ hora</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>/ day</source>
        <translation>/ dia</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Dia de trabalho</translation>
    </message>
    <message>
        <source>Projects for %1 use it unless they have their own.</source>
        <translation>Os projetos de %1 usam este valor, a menos que tenham o próprio.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>No projects yet. Link one from its page: the Add client button under its name.</source>
        <translation>Nenhum projeto ainda. Vincule um pela página dele: o botão Adicionar cliente abaixo do nome.</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arquivados</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Excluir “%1”?</translation>
    </message>
    <message>
        <source>Its projects and their hours stay; they just won&apos;t have a client.</source>
        <translation>Os projetos e as horas dele continuam; só ficam sem cliente.</translation>
    </message>
    <message>
        <source>All clients</source>
        <translation>Todos os clientes</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Edit Logo…</source>
        <translation>Editar logo…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Remover logo</translation>
    </message>
    <message>
        <source>Delete client…</source>
        <translation>Excluir cliente…</translation>
    </message>
</context>
<context>
    <name>wl::ClientsView</name>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 projeto</translation>
    </message>
    <message>
        <source>No clients yet</source>
        <translation>Nenhum cliente ainda</translation>
    </message>
    <message>
        <source>Add the people and companies you work for. Link projects to them, give them a rate once, and see over the months and years what each one brings in.</source>
        <translation>Adicione as pessoas e empresas para quem você trabalha. Vincule projetos a elas, defina um valor uma vez e veja, ao longo dos meses e anos, quanto cada uma rende.</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Novo cliente</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n projeto</numerusform>
            <numerusform>%n projetos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::DataFileAlerts</name>
    <message>
        <source>Worklark couldn&apos;t read its data</source>
        <translation>O Worklark não conseguiu ler os dados</translation>
    </message>
    <message>
        <source>Nothing was deleted: the old file is kept at %1.</source>
        <translation>Nada foi excluído: o arquivo antigo está guardado em %1.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t save your data</source>
        <translation>O Worklark não conseguiu salvar seus dados</translation>
    </message>
    <message>
        <source>%1 (%2). Worklark keeps your changes while it runs and tries again with every change.</source>
        <translation>%1 (%2). O Worklark guarda suas alterações enquanto está em execução e tenta de novo a cada alteração.</translation>
    </message>
</context>
<context>
    <name>wl::DayDetail</name>
    <message>
        <source>%1 worked · 1 project</source>
        <translation>%1 de trabalho · 1 projeto</translation>
    </message>
    <message>
        <source>Nothing counted on %1.</source>
        <translation>Nada contado em %1.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message numerus="yes">
        <source>%1 worked · %n projects</source>
        <translation>
            <numerusform>%1 de trabalho · %n projeto</numerusform>
            <numerusform>%1 de trabalho · %n projetos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::DayStrip</name>
    <message>
        <source>Nothing counted yet today</source>
        <translation>Nada contado hoje ainda</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>wl::DayTimeline</name>
    <message>
        <source>Not on a project yet</source>
        <translation>Ainda sem projeto</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>%1 – %2 · %3</source>
        <translation>%1 – %2 · %3</translation>
    </message>
    <message>
        <source>Forgot to say which project? Add the time here.</source>
        <translation>Esqueceu de dizer qual projeto? Adicione o tempo aqui.</translation>
    </message>
    <message>
        <source>Everything you did yesterday is on a project.</source>
        <translation>Tudo o que você fez ontem está em um projeto.</translation>
    </message>
    <message>
        <source>Everything you did today is on a project.</source>
        <translation>Tudo o que você fez hoje está em um projeto.</translation>
    </message>
</context>
<context>
    <name>wl::ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por vírgula (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>Export: summary as PDF, spreadsheet or text</source>
        <translation>Exportar: resumo em PDF, planilha ou texto</translation>
    </message>
    <message>
        <source>Export as a spreadsheet</source>
        <translation>Exportar como planilha</translation>
    </message>
    <message>
        <source>Summary as PDF…</source>
        <translation>Resumo em PDF…</translation>
    </message>
    <message>
        <source>Spreadsheet (CSV)…</source>
        <translation>Planilha (CSV)…</translation>
    </message>
    <message>
        <source>Copy summary</source>
        <translation>Copiar resumo</translation>
    </message>
</context>
<context>
    <name>wl::FacePile</name>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
</context>
<context>
    <name>wl::FeatureTour</name>
    <message>
        <source>Morning recap</source>
        <translation>Resumo matinal</translation>
    </message>
    <message>
        <source>Each morning, how long you were at your computer yesterday.</source>
        <translation>Toda manhã, quanto tempo você passou no computador no dia anterior.</translation>
    </message>
    <message>
        <source>Break reminder</source>
        <translation>Lembrete de pausa</translation>
    </message>
    <message>
        <source>A gentle nudge after two hours at your computer.</source>
        <translation>Um toque gentil depois de duas horas no computador.</translation>
    </message>
    <message>
        <source>Focus timer</source>
        <translation>Temporizador de foco</translation>
    </message>
    <message>
        <source>Work in rounds with short breaks in between.</source>
        <translation>Trabalhe em ciclos com pausas curtas entre eles.</translation>
    </message>
    <message>
        <source>Helper apps</source>
        <translation>Apps auxiliares</translation>
    </message>
    <message>
        <source>The file manager counts too, as do Firefox or Claude once you add them, and Worklark checks you&apos;re still working.</source>
        <translation>O gerenciador de arquivos também conta, assim como o Firefox ou o Claude depois que você os adiciona, e o Worklark verifica se você ainda está trabalhando.</translation>
    </message>
    <message>
        <source>Calls and meetings</source>
        <translation>Chamadas e reuniões</translation>
    </message>
    <message>
        <source>In Zoom, Teams or Meet, a small card asks which project.</source>
        <translation>No Zoom, Teams ou Meet, um pequeno cartão pergunta qual é o projeto.</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipes</translation>
    </message>
    <message>
        <source>Track hours together, with up to five people.</source>
        <translation>Registre horas em equipe, com até cinco pessoas.</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Recomendar o Worklark</translation>
    </message>
    <message>
        <source>Friends get 10% off, and you earn credit.</source>
        <translation>Seus amigos ganham 10% de desconto, e você ganha crédito.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>wl::FinderChip</name>
    <message>
        <source>Always counts</source>
        <translation>Sempre conta</translation>
    </message>
    <message>
        <source>Finding and moving files is part of the work, so the file manager counts on every project</source>
        <translation>Encontrar e mover arquivos faz parte do trabalho, então o gerenciador de arquivos conta em todos os projetos</translation>
    </message>
</context>
<context>
    <name>wl::FinishSheet</name>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>You worked **%1** on it</source>
        <translation>Você trabalhou **%1** nele</translation>
    </message>
    <message>
        <source>, between %1 and %2</source>
        <translation>, entre %1 e %2</translation>
    </message>
    <message>
        <source>You finished in **%1**, right on the %2 you planned.</source>
        <translation>Você terminou em **%1**, exatamente os %2 que planejou.</translation>
    </message>
    <message>
        <source>You finished in **%1**, right on the %2 agreed.</source>
        <translation>Você terminou em **%1**, exatamente os %2 combinados.</translation>
    </message>
    <message>
        <source>You finished in **%1** instead of the %2 you planned, so each day earned **%3** instead of %4.</source>
        <translation>Você terminou em **%1** em vez dos %2 que planejou, então cada dia rendeu **%3** em vez de %4.</translation>
    </message>
    <message>
        <source>It took **%1** instead of the %2 you planned, so each day earned **%3** instead of %4.</source>
        <translation>Levou **%1** em vez dos %2 que você planejou, então cada dia rendeu **%3** em vez de %4.</translation>
    </message>
    <message>
        <source>You finished in **%1** instead of the %2 agreed. Billing the agreed days, each day worked earned **%3**.</source>
        <translation>Você terminou em **%1** em vez dos %2 combinados. Cobrando os dias combinados, cada dia trabalhado rendeu **%3**.</translation>
    </message>
    <message>
        <source>It took **%1** instead of the %2 agreed. Those extra %3 are worth **%4** at your day rate, so it may be worth billing them.</source>
        <translation>Levou **%1** em vez dos %2 combinados. Esses %3 a mais valem **%4** pelo seu valor por dia, então pode valer a pena cobrá-los.</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Trabalhado</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Valor fechado</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planejado</translation>
    </message>
    <message>
        <source>Earned per day</source>
        <translation>Ganho por dia</translation>
    </message>
    <message>
        <source>Day rate</source>
        <translation>Valor por dia</translation>
    </message>
    <message>
        <source>Agreed</source>
        <translation>Combinado</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / hora</translation>
    </message>
    <message>
        <source>Earned per hour</source>
        <translation>Ganho por hora</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>De – até</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Concluído!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <source>%1 is finished.</source>
        <translation>%1 foi concluído.</translation>
    </message>
    <message>
        <source>Keep it open</source>
        <translation>Manter aberto</translation>
    </message>
    <message>
        <source>Undo: the project goes back to your open projects</source>
        <translation>Desfazer: o projeto volta para seus projetos abertos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>wl::Focus</name>
    <message>
        <source>Time for a longer break</source>
        <translation>Hora de uma pausa mais longa</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>Hora de uma pausa</translation>
    </message>
    <message>
        <source>Break&apos;s over</source>
        <translation>A pausa acabou</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes. Stand up, look away from the screen.</source>
        <translation>
            <numerusform>%n minuto. Levante-se e desvie o olhar da tela.</numerusform>
            <numerusform>%n minutos. Levante-se e desvie o olhar da tela.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Click to start the next %n minutes.</source>
        <translation>
            <numerusform>Clique para começar o próximo %n minuto.</numerusform>
            <numerusform>Clique para começar os próximos %n minutos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::FocusLine</name>
    <message>
        <source>Break&apos;s over</source>
        <translation>A pausa acabou</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Foco %1 min</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Take your break now</source>
        <translation>Faça sua pausa agora</translation>
    </message>
    <message>
        <source>Stop the focus timer</source>
        <translation>Parar o temporizador de foco</translation>
    </message>
    <message>
        <source>Skip the break</source>
        <translation>Pular a pausa</translation>
    </message>
    <message numerus="yes">
        <source>Focus for %n minutes, then take a break</source>
        <translation>
            <numerusform>Foco por %n minuto, depois uma pausa</numerusform>
            <numerusform>Foco por %n minutos, depois uma pausa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::FoldButton</name>
    <message>
        <source>Fold</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>Expandir</translation>
    </message>
</context>
<context>
    <name>wl::Greeting</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>wl::GreetingView</name>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Boas-vindas ao Worklark</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Qual é o seu nome?</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Moving from another computer? Restore a backup…</source>
        <translation>Vindo de outro computador? Restaure um backup…</translation>
    </message>
    <message>
        <source>A few things Worklark does</source>
        <translation>Algumas coisas que o Worklark faz</translation>
    </message>
    <message>
        <source>You can change all of this later in Settings.</source>
        <translation>Você pode mudar tudo isso depois em Configurações.</translation>
    </message>
    <message>
        <source>Now go and do some good work.</source>
        <translation>Agora vá fazer um bom trabalho.</translation>
    </message>
</context>
<context>
    <name>wl::GroupIconPicker</name>
    <message>
        <source>Choose Image…</source>
        <translation>Escolher imagem…</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Remover imagem</translation>
    </message>
    <message>
        <source>Choose an image for %1</source>
        <translation>Escolha uma imagem para %1</translation>
    </message>
</context>
<context>
    <name>wl::GroupView</name>
    <message>
        <source>Archived</source>
        <translation>Arquivados</translation>
    </message>
    <message>
        <source>%1 %2, across 1 project</source>
        <translation>%1 %2, em 1 projeto</translation>
    </message>
    <message>
        <source>Change the icon</source>
        <translation>Mudar o ícone</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>No projects yet. New projects here start at this group&apos;s rate.</source>
        <translation>Nenhum projeto ainda. Novos projetos aqui começam com o valor deste grupo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, across %n projects</source>
        <translation>
            <numerusform>%1 %2, em %n projeto</numerusform>
            <numerusform>%1 %2, em %n projetos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::GroupsPage</name>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 projeto</translation>
    </message>
    <message>
        <source>No groups yet</source>
        <translation>Nenhum grupo ainda</translation>
    </message>
    <message>
        <source>Groups keep related projects together, like a channel you keep making videos for. Projects for a client are already together under Clients.</source>
        <translation>Grupos reúnem projetos relacionados, como um canal para o qual você faz vídeos. Os projetos de um cliente já ficam juntos em Clientes.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Novo grupo</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n projeto</numerusform>
            <numerusform>%n projetos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::HeadlineNumber</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
</context>
<context>
    <name>wl::ItemTile</name>
    <message>
        <source>%1 %2</source>
        <comment>1.7 h this week</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>wl::JobsCard</name>
    <message>
        <source>1 job</source>
        <translation>1 trabalho</translation>
    </message>
    <message>
        <source>Your jobs take about as long as you sell them (%1).</source>
        <translation>Seus trabalhos levam mais ou menos o tempo que você vende (%1).</translation>
    </message>
    <message>
        <source>On average your jobs take %1% longer than sold (%2). Worth adding to your next quote.</source>
        <translation>Em média, seus trabalhos levam %1% mais tempo do que o vendido (%2). Vale incluir isso no próximo orçamento.</translation>
    </message>
    <message>
        <source>On average your jobs take %1% less time than sold (%2).</source>
        <translation>Em média, seus trabalhos levam %1% menos tempo do que o vendido (%2).</translation>
    </message>
    <message>
        <source>How long jobs really take</source>
        <translation>Quanto os trabalhos realmente levam</translation>
    </message>
    <message>
        <source>%1 sold</source>
        <translation>%1 vendido</translation>
    </message>
    <message>
        <source>%1 real</source>
        <translation>%1 real</translation>
    </message>
    <message numerus="yes">
        <source>%n jobs</source>
        <translation>
            <numerusform>%n trabalho</numerusform>
            <numerusform>%n trabalhos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::Loading</name>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
</context>
<context>
    <name>wl::LogoButton</name>
    <message>
        <source>Move, zoom, change or remove the logo</source>
        <translation>Mover, ampliar, trocar ou remover o logo</translation>
    </message>
    <message>
        <source>Add a logo: click, or drop an image here</source>
        <translation>Adicione um logo: clique ou solte uma imagem aqui</translation>
    </message>
    <message>
        <source>Edit the logo</source>
        <translation>Editar o logo</translation>
    </message>
    <message>
        <source>Add a logo</source>
        <translation>Adicionar um logo</translation>
    </message>
    <message>
        <source>Choose a logo for %1</source>
        <translation>Escolha um logo para %1</translation>
    </message>
    <message>
        <source>Edit Logo…</source>
        <translation>Editar logo…</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Escolher logo…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Remover logo</translation>
    </message>
</context>
<context>
    <name>wl::LogoEditor</name>
    <message>
        <source>No logo</source>
        <translation>Sem logo</translation>
    </message>
    <message>
        <source>Logo for %1</source>
        <translation>Logo de %1</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Escolher imagem…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Remover logo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Drag to move it, slide or pinch to zoom.</source>
        <translation>Arraste para mover; deslize ou faça pinça para ampliar.</translation>
    </message>
    <message>
        <source>Choose a logo for %1</source>
        <translation>Escolha um logo para %1</translation>
    </message>
</context>
<context>
    <name>wl::MainWindow</name>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administração</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arquivados</translation>
    </message>
    <message>
        <source>Worklark</source>
        <translation>Worklark</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Sair do Worklark</translation>
    </message>
    <message>
        <source>&amp;Worklark</source>
        <translation>&amp;Worklark</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Boas-vindas ao Worklark</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Novo projeto</translation>
    </message>
</context>
<context>
    <name>wl::MainWindowSheets</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>New in Worklark</source>
        <translation>Novidades do Worklark</translation>
    </message>
    <message>
        <source>Plus a few things you might have missed.</source>
        <translation>E algumas coisas que você pode ter perdido.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Join %1?</source>
        <translation>Participar de %1?</translation>
    </message>
    <message>
        <source>%1 invited you.</source>
        <translation>%1 convidou você.</translation>
    </message>
    <message>
        <source>Everyone in it sees your name and email. Its leaders see the hours you track on its projects.</source>
        <translation>Todos da equipe veem seu nome e e-mail. Os responsáveis veem as horas que você registra nos projetos da equipe.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Participar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>wl::MenuBarExtra</name>
    <message>
        <source>Open Worklark</source>
        <translation>Abrir o Worklark</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Sair do Worklark</translation>
    </message>
</context>
<context>
    <name>wl::MenuView</name>
    <message>
        <source>Switch to</source>
        <translation>Mudar para</translation>
    </message>
    <message>
        <source>Start on</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Other project…</source>
        <translation>Outro projeto…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Abrir o Worklark</translation>
    </message>
    <message>
        <source>Add time: a call, a meeting</source>
        <translation>Adicionar tempo: uma ligação, uma reunião</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Obter ajuda</translation>
    </message>
    <message>
        <source>Email support…</source>
        <translation>Escrever para o suporte…</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Ajuda com o Worklark</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Sair do Worklark</translation>
    </message>
</context>
<context>
    <name>wl::MonthlyChart</name>
    <message>
        <source>Per month</source>
        <translation>Por mês</translation>
    </message>
    <message>
        <source>Best: %1 · %2</source>
        <translation>Melhor: %1 · %2</translation>
    </message>
    <message>
        <source>Average: %1 a month</source>
        <translation>Média: %1 por mês</translation>
    </message>
</context>
<context>
    <name>wl::MoreInfo</name>
    <message>
        <source>More info</source>
        <translation>Mais informações</translation>
    </message>
</context>
<context>
    <name>wl::NamingSheet</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>wl::NoticeView</name>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Wrong project?</source>
        <translation>Projeto errado?</translation>
    </message>
</context>
<context>
    <name>wl::NowCard</name>
    <message>
        <source>In %1</source>
        <translation>Em %1</translation>
    </message>
    <message>
        <source>Starts when you open a project&apos;s work app</source>
        <translation>Começa quando você abre um app de trabalho de um projeto</translation>
    </message>
    <message>
        <source>Give a project its work apps to begin</source>
        <translation>Dê a um projeto seus apps de trabalho para começar</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Sem contar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop this project</source>
        <translation>Parar este projeto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Start…</source>
        <translation>Começar…</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 hoje</translation>
    </message>
</context>
<context>
    <name>wl::OverviewView</name>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>No time counted %1 yet. Open one of your work apps and Worklark asks which project to start.</source>
        <translation>Nenhum tempo contado %1 ainda. Abra um dos seus apps de trabalho e o Worklark pergunta qual projeto começar.</translation>
    </message>
    <message>
        <source>Only the latest day</source>
        <translation>Só o dia mais recente</translation>
    </message>
    <message>
        <source>Earlier days</source>
        <translation>Dias anteriores</translation>
    </message>
    <message>
        <source>Projects %1</source>
        <translation>Projetos %1</translation>
    </message>
</context>
<context>
    <name>wl::Palette</name>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
</context>
<context>
    <name>wl::PayCard</name>
    <message>
        <source>Pay</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Use own rate</source>
        <translation>Usar valor próprio</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Valor por hora</translation>
    </message>
    <message>
        <source>/ hour</source>
        <translation>/ hora</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Dia de trabalho</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Day rate</source>
        <translation>Valor por dia</translation>
    </message>
    <message>
        <source>/ day</source>
        <translation>/ dia</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Using %1&apos;s rate</source>
        <translation>Usando o valor de %1</translation>
    </message>
    <message>
        <source>Days agreed</source>
        <translation>Dias combinados</translation>
    </message>
    <message>
        <source>Empty means no limit</source>
        <translation>Vazio significa sem limite</translation>
    </message>
    <message>
        <source>Days planned</source>
        <translation>Dias planejados</translation>
    </message>
    <message>
        <source>Use %1&apos;s rate</source>
        <translation>Usar o valor de %1</translation>
    </message>
</context>
<context>
    <name>wl::PeriodMenu</name>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
</context>
<context>
    <name>wl::PeriodTile</name>
    <message>
        <source>Choose the period</source>
        <translation>Escolher o período</translation>
    </message>
</context>
<context>
    <name>wl::PhaseDetail</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planejado</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>Working on this now</source>
        <translation>Trabalhando nisto agora</translation>
    </message>
    <message>
        <source>Work on this now</source>
        <translation>Trabalhar nisto agora</translation>
    </message>
    <message>
        <source>No apps yet. Add the apps this part is done in, or pick it by hand when you start on it. The project&apos;s own apps stay as they are.</source>
        <translation>Nenhum app ainda. Adicione os apps em que esta parte é feita, ou escolha-a manualmente quando começar. Os apps do próprio projeto continuam como estão.</translation>
    </message>
    <message>
        <source>Using one of these moves %1 into %2.</source>
        <translation>Usar um destes passa %1 para %2.</translation>
    </message>
    <message>
        <source>the project</source>
        <translation>o projeto</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>Remove %1 from %2</source>
        <translation>Remover %1 de %2</translation>
    </message>
    <message>
        <source>%1 sites:</source>
        <translation>Sites do %1:</translation>
    </message>
    <message>
        <source>like example.com</source>
        <translation>como example.com</translation>
    </message>
    <message>
        <source>Add a site</source>
        <translation>Adicionar um site</translation>
    </message>
    <message>
        <source>Sub-phases:</source>
        <translation>Subfases:</translation>
    </message>
    <message>
        <source>Smaller parts, like Storyboarding or Colour grading:</source>
        <translation>Partes menores, como Storyboard ou Correção de cor:</translation>
    </message>
    <message>
        <source>Add sub-phase</source>
        <translation>Adicionar subfase</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Remover deste projeto</translation>
    </message>
    <message>
        <source>New part of %1</source>
        <translation>Nova parte de %1</translation>
    </message>
</context>
<context>
    <name>wl::PhasePicker</name>
    <message>
        <source>Not in a phase</source>
        <translation>Sem fase</translation>
    </message>
</context>
<context>
    <name>wl::PhaseQuestion</name>
    <message>
        <source>Which phase was this %1?</source>
        <translation>De qual fase era isto %1?</translation>
    </message>
    <message>
        <source>Filed under %1</source>
        <translation>Arquivado em %1</translation>
    </message>
</context>
<context>
    <name>wl::PhaseSwitcher</name>
    <message>
        <source>Which phase?</source>
        <translation>Qual fase?</translation>
    </message>
    <message>
        <source>Which part of %1 you&apos;re working on</source>
        <translation>Em qual parte de %1 você está trabalhando</translation>
    </message>
    <message>
        <source>Worklark can&apos;t tell from the apps which part of %1 this is</source>
        <translation>O Worklark não consegue saber pelos apps qual parte de %1 é esta</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Which phase is this?</source>
        <translation>Qual fase é esta?</translation>
    </message>
</context>
<context>
    <name>wl::PhasesCard</name>
    <message>
        <source>For productions with several parts, like pre-production, the shoot and the edit. Worklark sorts your time into each part by the apps you use, so afterwards you see what each part took. Most projects don&apos;t need this.</source>
        <translation>Para produções com várias partes, como pré-produção, filmagem e edição. O Worklark distribui seu tempo entre as partes pelos apps que você usa, para depois você ver quanto cada parte levou. A maioria dos projetos não precisa disso.</translation>
    </message>
    <message>
        <source>Turn on with a template…</source>
        <translation>Ativar com um modelo…</translation>
    </message>
    <message>
        <source>Your phases</source>
        <translation>Suas fases</translation>
    </message>
    <message>
        <source>New phase…</source>
        <translation>Nova fase…</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>Add phase</source>
        <translation>Adicionar fase</translation>
    </message>
    <message>
        <source>From a template…</source>
        <translation>A partir de um modelo…</translation>
    </message>
    <message>
        <source>Turn off phases for this project</source>
        <translation>Desativar as fases neste projeto</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Work on this now</source>
        <translation>Trabalhar nisto agora</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Remover deste projeto</translation>
    </message>
    <message>
        <source>Time in apps none of the phases has. Click a session in Recent work to give it a phase.</source>
        <translation>Tempo em apps que nenhuma fase tem. Clique em uma sessão em Trabalho recente para dar uma fase a ela.</translation>
    </message>
    <message>
        <source>Not in a phase</source>
        <translation>Sem fase</translation>
    </message>
    <message>
        <source>New phase</source>
        <translation>Nova fase</translation>
    </message>
</context>
<context>
    <name>wl::PhoneCallsRow</name>
    <message>
        <source>More about phone calls</source>
        <translation>Mais sobre ligações telefônicas</translation>
    </message>
    <message>
        <source>Latest call that reached this computer: %1.</source>
        <translation>Última ligação que chegou a este computador: %1.</translation>
    </message>
    <message>
        <source>No calls have reached this computer since you turned this on.</source>
        <translation>Nenhuma ligação chegou a este computador desde que você ativou isto.</translation>
    </message>
    <message>
        <source>Calls on your Android phone reach this computer through KDE Connect, while both run and are paired. KDE Connect tells when a call rings, not when it ends: a call ends when you&apos;re back at this computer. For a call that has to be counted, use Add time in the tray menu and pick Phone call. Calls shorter than a minute, or that come in more than an hour after they ended, aren&apos;t asked about.</source>
        <translation>As ligações do seu celular Android chegam a este computador pelo KDE Connect, enquanto os dois estiverem ligados e pareados. O KDE Connect avisa quando uma ligação toca, não quando termina: uma ligação termina quando você volta a este computador. Para uma ligação que precisa ser contada, use Adicionar tempo no menu da bandeja e escolha Ligação telefônica. Não há pergunta sobre ligações com menos de um minuto ou que chegam mais de uma hora depois de terminarem.</translation>
    </message>
    <message>
        <source>**What Worklark reads:** from each call only when it rang, was answered or was missed, the number and the name your phone shares. Never what was said, your messages, photos, mail or files. The calls of the last day are kept in Worklark&apos;s own data folder, and nothing leaves this computer.</source>
        <translation>**O que o Worklark lê:** de cada ligação só quando tocou, foi atendida ou perdida, o número e o nome que o celular compartilha. Nunca o que foi dito, suas mensagens, fotos, e-mails ou arquivos. As ligações do último dia ficam na pasta de dados do Worklark, e nada sai deste computador.</translation>
    </message>
    <message>
        <source>GSConnect runs, but it tells other programs nothing about calls, so none can be asked about. KDE Connect does: install it (the kdeconnect package) in place of GSConnect and pair your phone with it.</source>
        <translation>O GSConnect está rodando, mas não conta nada das ligações a outros programas, então não dá para perguntar sobre nenhuma. O KDE Connect conta: instale-o (o pacote kdeconnect) no lugar do GSConnect e pareie seu celular com ele.</translation>
    </message>
    <message>
        <source>KDE Connect isn&apos;t running, so no calls on your phone can be asked about. Install KDE Connect (the kdeconnect package) and the KDE Connect app on your Android phone, then pair the two.</source>
        <translation>O KDE Connect não está rodando, então não dá para perguntar sobre nenhuma ligação do celular. Instale o KDE Connect (o pacote kdeconnect) e o app KDE Connect no seu celular Android, e pareie os dois.</translation>
    </message>
    <message>
        <source>KDE Connect runs, but no phone is paired with it. Pair your phone in KDE Connect&apos;s settings.</source>
        <translation>O KDE Connect está rodando, mas nenhum celular está pareado com ele. Pareie seu celular nas configurações do KDE Connect.</translation>
    </message>
</context>
<context>
    <name>wl::ProfilePhotoArea</name>
    <message>
        <source>Choose a photo of yourself</source>
        <translation>Escolha uma foto sua</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Drag the photo to place it</source>
        <translation>Arraste a foto para posicioná-la</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>Remover foto</translation>
    </message>
    <message>
        <source>Change the photo</source>
        <translation>Trocar a foto</translation>
    </message>
    <message>
        <source>Add a photo</source>
        <translation>Adicionar uma foto</translation>
    </message>
    <message>
        <source>Choose another photo</source>
        <translation>Escolher outra foto</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Adicionar foto</translation>
    </message>
</context>
<context>
    <name>wl::ProfileSheet</name>
    <message>
        <source>Your profile</source>
        <translation>Seu perfil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Your full name</source>
        <translation>Seu nome completo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Your teams see your name and photo. Nothing else about you.</source>
        <translation>Suas equipes veem seu nome e sua foto. Nada mais sobre você.</translation>
    </message>
    <message>
        <source>Your name and photo stay on this computer.</source>
        <translation>Seu nome e sua foto ficam neste computador.</translation>
    </message>
    <message>
        <source>Sign in to share your name and photo with your teams…</source>
        <translation>Entre para compartilhar seu nome e sua foto com suas equipes…</translation>
    </message>
</context>
<context>
    <name>wl::ProjectChooser</name>
    <message>
        <source>Choose a project</source>
        <translation>Escolher um projeto</translation>
    </message>
</context>
<context>
    <name>wl::ProjectList</name>
    <message>
        <source>Search projects, clients or groups</source>
        <translation>Buscar projetos, clientes ou grupos</translation>
    </message>
    <message>
        <source>Show one client or group</source>
        <translation>Mostrar um cliente ou grupo</translation>
    </message>
    <message>
        <source>Show all projects</source>
        <translation>Mostrar todos os projetos</translation>
    </message>
    <message>
        <source>All projects</source>
        <translation>Todos os projetos</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>More projects</source>
        <translation>Mais projetos</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Sem cliente</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>No open projects here</source>
        <translation>Nenhum projeto aberto aqui</translation>
    </message>
    <message>
        <source>No project called “%1”</source>
        <translation>Nenhum projeto chamado “%1”</translation>
    </message>
</context>
<context>
    <name>wl::ProjectMenu</name>
    <message>
        <source>Delete project…</source>
        <translation>Excluir projeto…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Renomear projeto</translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation>Mover para grupo</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Sem grupo</translation>
    </message>
    <message>
        <source>New group…</source>
        <translation>Novo grupo…</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Desarquivar</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivar</translation>
    </message>
    <message>
        <source>Shared by %1</source>
        <translation>Compartilhado por %1</translation>
    </message>
    <message>
        <source>Share with team</source>
        <translation>Compartilhar com a equipe</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Não compartilhado</translation>
    </message>
</context>
<context>
    <name>wl::ProjectView</name>
    <message>
        <source>Opening one of these asks whether to start %1.</source>
        <translation>Abrir um destes pergunta se é para iniciar %1.</translation>
    </message>
    <message>
        <source>Counted only while %1 is running. Click a browser to choose which websites count.</source>
        <translation>Contado só enquanto %1 está rodando. Clique em um navegador para escolher quais sites contam.</translation>
    </message>
    <message>
        <source>Recent work</source>
        <translation>Trabalho recente</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arquivado</translation>
    </message>
    <message>
        <source>Its hours are kept. It won&apos;t ask to start when its apps open.</source>
        <translation>As horas dele são mantidas. Ele não vai perguntar se deve começar quando os apps dele abrirem.</translation>
    </message>
    <message>
        <source>See summary</source>
        <translation>Ver resumo</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Desarquivar</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nome do projeto</translation>
    </message>
    <message>
        <source>The client this work is for</source>
        <translation>O cliente para quem é este trabalho</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Work apps</source>
        <translation>Apps de trabalho</translation>
    </message>
    <message>
        <source>Helper apps</source>
        <translation>Apps auxiliares</translation>
    </message>
    <message>
        <source>Recognised as</source>
        <translation>Reconhecido como</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Add client</source>
        <translation>Adicionar cliente</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>When one of these is open in a work app, Worklark knows it&apos;s this project and doesn&apos;t ask. Remove one it got wrong.</source>
        <translation>Quando um destes está aberto em um app de trabalho, o Worklark sabe que é este projeto e não pergunta. Remova algum que ele tenha reconhecido errado.</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Esquecer %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Finish project</source>
        <translation>Concluir projeto</translation>
    </message>
    <message>
        <source>Mark this project as done and see how it went</source>
        <translation>Marcar este projeto como concluído e ver como foi</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop this project</source>
        <translation>Parar este projeto</translation>
    </message>
    <message>
        <source>Start counting this project now</source>
        <translation>Começar a contar este projeto agora</translation>
    </message>
    <message>
        <source>Delete project and its hours</source>
        <translation>Excluir o projeto e as horas dele</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Novo cliente</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Sem cliente</translation>
    </message>
    <message>
        <source>New client…</source>
        <translation>Novo cliente…</translation>
    </message>
</context>
<context>
    <name>wl::ProjectsPage</name>
    <message>
        <source>Archived</source>
        <translation>Arquivados</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>Nothing archived</source>
        <translation>Nada arquivado</translation>
    </message>
    <message>
        <source>No projects in progress</source>
        <translation>Nenhum projeto em andamento</translation>
    </message>
    <message>
        <source>Finished projects go here with their hours. Archive one from its menu, or drag it onto Archived in the sidebar.</source>
        <translation>Projetos concluídos vêm para cá com as horas deles. Arquive um pelo menu dele ou arraste-o até Arquivados na barra lateral.</translation>
    </message>
    <message>
        <source>Start one with New project at the bottom of the sidebar.</source>
        <translation>Comece um com Novo projeto, no fim da barra lateral.</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Novo projeto</translation>
    </message>
</context>
<context>
    <name>wl::QuestionCard</name>
    <message>
        <source>%1 is open</source>
        <translation>%1 está aberto</translation>
    </message>
    <message>
        <source>What are you working on?</source>
        <translation>Em que você está trabalhando?</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 hoje</translation>
    </message>
    <message>
        <source>Another project</source>
        <translation>Outro projeto</translation>
    </message>
    <message>
        <source>Or start something new</source>
        <translation>Ou comece algo novo</translation>
    </message>
    <message>
        <source>New project name</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Sem grupo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Abrir o Worklark</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>wl::QuickAdd</name>
    <message>
        <source>Add time</source>
        <translation>Adicionar tempo</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Voltar ao menu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>wl::RecapCard</name>
    <message>
        <source>Only time you&apos;re using your computer counts. Closing the lid or stepping away stops it.</source>
        <translation>Só conta o tempo em que você está usando o computador. Fechar a tampa ou se afastar interrompe a contagem.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
</context>
<context>
    <name>wl::RecommendButton</name>
    <message>
        <source>Recommend Worklark</source>
        <translation>Recomendar o Worklark</translation>
    </message>
</context>
<context>
    <name>wl::RecommendPopover</name>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>E-mail…</translation>
    </message>
    <message>
        <source>So far: %1 from 1 friend.</source>
        <translation>Até agora: %1 de 1 amigo.</translation>
    </message>
    <message>
        <source>So far: %1 from %2 friends.</source>
        <translation>Até agora: %1 de %2 amigos.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Recomendar o Worklark</translation>
    </message>
    <message>
        <source>Friends get 10% off. You get €2.50 for each one who buys.</source>
        <translation>Seus amigos ganham 10% de desconto. Você ganha €2,50 por cada um que comprar.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Compartilhar…</translation>
    </message>
    <message>
        <source>Your credit adds up and is paid out by bank transfer once it reaches €25. You ask for the payout on your account page.</source>
        <translation>Seu crédito vai se acumulando e é pago por transferência bancária quando chega a €25. Você solicita o pagamento na página da sua conta.</translation>
    </message>
    <message>
        <source>See your earnings</source>
        <translation>Ver seus ganhos</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>wl::RemoveView</name>
    <message>
        <source>Remove Worklark</source>
        <translation>Remover o Worklark</translation>
    </message>
    <message>
        <source>This is everything Worklark put on this computer. It all goes, and Worklark moves to the Trash and quits.</source>
        <translation>Isto é tudo o que o Worklark colocou neste computador. Tudo será removido, e o Worklark vai para a Lixeira e fecha.</translation>
    </message>
    <message>
        <source>Keep my hours, in case I install Worklark again</source>
        <translation>Manter minhas horas, caso eu instale o Worklark de novo</translation>
    </message>
    <message>
        <source>Your backups in “%1” stay where they are.</source>
        <translation>Seus backups em “%1” continuam onde estão.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Its start at login and its keyring entries</source>
        <translation>A inicialização com a sessão e as entradas no chaveiro</translation>
    </message>
    <message>
        <source>Remove Worklark and my hours</source>
        <translation>Remover o Worklark e minhas horas</translation>
    </message>
    <message>
        <source>Remove your hours too?</source>
        <translation>Remover também as suas horas?</translation>
    </message>
    <message>
        <source>Every hour Worklark counted on this computer is deleted. Your backups stay where they are.</source>
        <translation>Todas as horas que o Worklark contou neste computador são apagadas. Seus backups ficam onde estão.</translation>
    </message>
    <message>
        <source>Remove My Hours</source>
        <translation>Remover minhas horas</translation>
    </message>
</context>
<context>
    <name>wl::ReviewCard</name>
    <message>
        <source>Enjoying Worklark?</source>
        <translation>Está gostando do Worklark?</translation>
    </message>
    <message>
        <source>A short review on Trustpilot helps other creatives find it.</source>
        <translation>Uma avaliação curta no Trustpilot ajuda outros criativos a encontrá-lo.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Leave a review</source>
        <translation>Deixar uma avaliação</translation>
    </message>
    <message>
        <source>Something not right? Tell us</source>
        <translation>Algo errado? Conte para a gente</translation>
    </message>
    <message>
        <source>Feedback on Worklark</source>
        <translation>Feedback sobre o Worklark</translation>
    </message>
</context>
<context>
    <name>wl::RoundCard</name>
    <message>
        <source>Now on %1</source>
        <translation>Agora em %1</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>este projeto</translation>
    </message>
    <message>
        <source>Got feedback from the client? Start round %1 and Worklark shows what the changes take.</source>
        <translation>Recebeu feedback do cliente? Inicie a rodada %1 e o Worklark mostra quanto as alterações levam.</translation>
    </message>
    <message>
        <source>Yes, start round %1</source>
        <translation>Sim, iniciar a rodada %1</translation>
    </message>
    <message>
        <source>No, just carry on</source>
        <translation>Não, só continuar</translation>
    </message>
    <message numerus="yes">
        <source>Back after %n days. Feedback round %1?</source>
        <translation>
            <numerusform>De volta após %n dia. Rodada de alterações %1?</numerusform>
            <numerusform>De volta após %n dias. Rodada de alterações %1?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::RoundsCard</name>
    <message>
        <source>Feedback rounds</source>
        <translation>Rodadas de alterações</translation>
    </message>
    <message>
        <source>Got feedback from the client? Start a round, and Worklark shows how much time each round of changes takes.</source>
        <translation>Recebeu feedback do cliente? Inicie uma rodada e o Worklark mostra quanto tempo cada rodada de alterações leva.</translation>
    </message>
    <message>
        <source>Remove this round</source>
        <translation>Remover esta rodada</translation>
    </message>
</context>
<context>
    <name>wl::RoundsStartDialog</name>
    <message>
        <source>From now</source>
        <translation>A partir de agora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>wl::SessionEditor</name>
    <message>
        <source>Add time</source>
        <translation>Adicionar tempo</translation>
    </message>
    <message>
        <source>Edit time</source>
        <translation>Editar tempo</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Other day…</source>
        <translation>Outro dia…</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Added by hand</source>
        <translation>Adicionado manualmente</translation>
    </message>
</context>
<context>
    <name>wl::SessionRow</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Counting now</source>
        <translation>Contando agora</translation>
    </message>
    <message>
        <source>Click to change or delete</source>
        <translation>Clique para alterar ou excluir</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>wl::SettingsTexts</name>
    <message>
        <source>Receiving %1 of %2 sessions</source>
        <translation>Recebendo %1 de %2 sessões</translation>
    </message>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>em 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>em %n minuto</numerusform>
            <numerusform>em %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 hour</source>
        <translation>em 1 hora</translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>em %n hora</numerusform>
            <numerusform>em %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second ago</source>
        <translation>há 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>há %n segundo</numerusform>
            <numerusform>há %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>há 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>há 1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ontem</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>há 1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>na semana passada</translation>
    </message>
    <message>
        <source>1 week ago</source>
        <translation>há 1 semana</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>há %n semana</numerusform>
            <numerusform>há %n semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>no mês passado</translation>
    </message>
    <message>
        <source>1 month ago</source>
        <translation>há 1 mês</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>há %n mês</numerusform>
            <numerusform>há %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>no ano passado</translation>
    </message>
    <message>
        <source>1 year ago</source>
        <translation>há 1 ano</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>há %n ano</numerusform>
            <numerusform>há %n anos</numerusform>
        </translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Último backup %1</translation>
    </message>
    <message>
        <source>Syncing… Sign in on your other computers too.</source>
        <translation>Sincronizando… Entre também nos seus outros computadores.</translation>
    </message>
    <message>
        <source>Syncing… with %1.</source>
        <translation>Sincronizando… com %1.</translation>
    </message>
    <message>
        <source>Synced %1. Sign in on your other computers too.</source>
        <translation>Sincronizado %1. Entre também nos seus outros computadores.</translation>
    </message>
    <message>
        <source>Synced %1 with %2.</source>
        <translation>Sincronizado %1 com %2.</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>Right away</source>
        <translation>Imediatamente</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 segundos</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 segundos</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>%1 min focus, %2 min break</source>
        <translation>%1 min de foco, %2 min de pausa</translation>
    </message>
    <message>
        <source>After %1 without a break</source>
        <translation>Após %1 sem pausa</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Currency %1</source>
        <translation>Moeda %1</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>Precisa de atenção</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Nenhum backup ainda</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>O Worklark %1 está disponível</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>%1 earned from 1 friend</source>
        <translation>%1 ganho com 1 amigo</translation>
    </message>
    <message>
        <source>%1, %2 paid out.</source>
        <translation>%1, %2 pago.</translation>
    </message>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Tudo pronto.</translation>
    </message>
    <message>
        <source>You&apos;re all set, %1.</source>
        <translation>Tudo pronto, %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 earned from %n friends</source>
        <translation>
            <numerusform>%1 ganho com %n amigo</numerusform>
            <numerusform>%1 ganho com %n amigos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::SettingsView</name>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Stop always asking in %1</source>
        <translation>Parar de sempre perguntar em %1</translation>
    </message>
    <message>
        <source>Open Worklark at login</source>
        <translation>Abrir o Worklark ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Show in the taskbar</source>
        <translation>Mostrar na barra de tarefas</translation>
    </message>
    <message>
        <source>Floating timer</source>
        <translation>Temporizador flutuante</translation>
    </message>
    <message>
        <source>Same as my computer</source>
        <translation>Igual ao meu computador</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away for</source>
        <translation>Pausar quando eu estiver ausente por</translation>
    </message>
    <message>
        <source>When you&apos;re back, Worklark asks whether to count it.</source>
        <translation>Quando você voltar, o Worklark pergunta se deve contar esse tempo.</translation>
    </message>
    <message>
        <source>Count time per app, also without a project</source>
        <translation>Contar o tempo por app, também sem projeto</translation>
    </message>
    <message>
        <source>Fills the Apps list in the sidebar.</source>
        <translation>Preenche a lista Apps na barra lateral.</translation>
    </message>
    <message>
        <source>Ask which project when I open a work app</source>
        <translation>Perguntar o projeto quando eu abrir um app de trabalho</translation>
    </message>
    <message>
        <source>Ask which project a call is for</source>
        <translation>Perguntar para qual projeto é uma chamada</translation>
    </message>
    <message>
        <source>Ask about calendar events when they end</source>
        <translation>Perguntar sobre eventos do calendário quando terminarem</translation>
    </message>
    <message>
        <source>Ask about calls on my phone</source>
        <translation>Perguntar sobre ligações no meu celular</translation>
    </message>
    <message>
        <source>A nice extra, not something to count on.</source>
        <translation>Um bom extra, mas não algo com que contar.</translation>
    </message>
    <message>
        <source>Ask about emails and documents</source>
        <translation>Perguntar sobre e-mails e documentos</translation>
    </message>
    <message>
        <source>Always ask in these apps</source>
        <translation>Sempre perguntar nestes apps</translation>
    </message>
    <message>
        <source>Even when they have no project.</source>
        <translation>Mesmo quando não têm projeto.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>O Worklark %1 está disponível</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Obter ajuda</translation>
    </message>
    <message>
        <source>Answered by the person who makes Worklark.</source>
        <translation>Respondido por quem faz o Worklark.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Escrever para o suporte</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Ajuda com o Worklark</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Relatar…</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Recomendar o Worklark</translation>
    </message>
    <message>
        <source>Friends get 10% off, you get €2.50 for each one who buys.</source>
        <translation>Seus amigos ganham 10% de desconto, e você ganha €2,50 por cada um que comprar.</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Ganhos</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Compartilhar…</translation>
    </message>
    <message>
        <source>Remove Worklark</source>
        <translation>Remover o Worklark</translation>
    </message>
    <message>
        <source>Everything it put on this computer, your hours too.</source>
        <translation>Tudo o que ele colocou neste computador, inclusive suas horas.</translation>
    </message>
    <message>
        <source>Remove Worklark…</source>
        <translation>Remover o Worklark…</translation>
    </message>
    <message>
        <source>Focus timer</source>
        <translation>Temporizador de foco</translation>
    </message>
    <message>
        <source>Break reminder</source>
        <translation>Lembrete de pausa</translation>
    </message>
    <message>
        <source>Morning recap</source>
        <translation>Resumo matinal</translation>
    </message>
    <message>
        <source>Project switching</source>
        <translation>Troca de projeto</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Help and feedback</source>
        <translation>Ajuda e feedback</translation>
    </message>
    <message>
        <source>Get help, report a bug, recommend Worklark</source>
        <translation>Obter ajuda, relatar um problema, recomendar o Worklark</translation>
    </message>
    <message>
        <source>Work for a while, then a reminder to take a break.</source>
        <translation>Trabalhe um pouco e depois receba um lembrete para fazer uma pausa.</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Foco por</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start a round with the timer button next to pause and stop, in the tray menu or on the Overview. When it ends, your break starts and a notification tells you. Every fourth break is three times as long. The focus timer is only a timer: your projects keep counting exactly as they would without it.</source>
        <translation>Comece um ciclo com o botão do temporizador ao lado de pausar e parar, no menu da bandeja ou na Visão geral. Quando ele termina, sua pausa começa e uma notificação avisa você. A cada quatro pausas, uma dura o triplo. O temporizador de foco é só um temporizador: seus projetos continuam contando exatamente como contariam sem ele.</translation>
    </message>
    <message>
        <source>A gentle nudge when you&apos;ve been at your computer a long time.</source>
        <translation>Um toque gentil quando você está há muito tempo no computador.</translation>
    </message>
    <message>
        <source>Remind me after</source>
        <translation>Lembrar após</translation>
    </message>
    <message>
        <source>Five minutes away from the keyboard, or closing the lid, counts as a break. It stays quiet during calls and while the focus timer runs, and it never changes the hours counted.</source>
        <translation>Cinco minutos longe do teclado, ou fechar a tampa, conta como pausa. Ele fica em silêncio durante chamadas e enquanto o temporizador de foco está rodando, e nunca altera as horas contadas.</translation>
    </message>
    <message>
        <source>The first time you use your computer each day, how long you were at it the day before.</source>
        <translation>Na primeira vez que você usa o computador a cada dia, quanto tempo você passou nele no dia anterior.</translation>
    </message>
    <message>
        <source>Only time you&apos;re using your computer counts: closing the lid, locking the screen or stepping away stops it. It also shows how much of that time went on projects. It stays on this computer.</source>
        <translation>Só conta o tempo em que você está usando o computador: fechar a tampa, bloquear a tela ou se afastar interrompe a contagem. Também mostra quanto desse tempo foi para projetos. Fica neste computador.</translation>
    </message>
    <message>
        <source>Follow project switches inside apps</source>
        <translation>Acompanhar trocas de projeto dentro dos apps</translation>
    </message>
    <message>
        <source>Switch after</source>
        <translation>Trocar após</translation>
    </message>
    <message>
        <source>Worklark reads the open project or file from the app itself. The first time it sees one, it asks which project it is; after that it switches by itself. &quot;Switch after&quot; is how long you stay in another project before the time moves over. In beta: tell us what it gets wrong.</source>
        <translation>O Worklark lê o projeto ou arquivo aberto no próprio app. Na primeira vez que vê um, pergunta qual projeto é; depois disso troca sozinho. &quot;Trocar após&quot; é quanto tempo você fica em outro projeto antes de o tempo passar para ele. Em beta: conte para a gente o que ele erra.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Monday summary of last week</source>
        <translation>Resumo da semana passada às segundas</translation>
    </message>
    <message>
        <source>Keep Worklark the same on all my computers</source>
        <translation>Manter o Worklark igual em todos os meus computadores</translation>
    </message>
    <message>
        <source>Syncing goes through your account: sign in on each of your computers and your projects, clients and hours are the same everywhere. The currency syncs too; the other settings and the backups stay on each computer.</source>
        <translation>A sincronização passa pela sua conta: entre em cada um dos seus computadores e seus projetos, clientes e horas ficam iguais em todos. A moeda também é sincronizada; as outras configurações e os backups ficam em cada computador.</translation>
    </message>
    <message>
        <source>Backups are not available in this run.</source>
        <translation>Backups não estão disponíveis nesta execução.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>Back up to Documents instead</source>
        <translation>Fazer backup em Documentos</translation>
    </message>
    <message>
        <source>Back up every day and when I quit</source>
        <translation>Fazer backup todo dia e ao sair</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Fazer backup agora</translation>
    </message>
    <message>
        <source>New computer, or something went wrong?</source>
        <translation>Computador novo, ou algo deu errado?</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>Restaurar de um backup…</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Nenhum backup ainda</translation>
    </message>
    <message>
        <source>Your projects, clients and hours are copied to this folder. A folder on a network drive or an external drive keeps them safe even if this computer is lost. A backup of each of the last 14 days and one a month for a year are kept. Nothing goes to Worklark&apos;s service.</source>
        <translation>Seus projetos, clientes e horas são copiados para esta pasta. Uma pasta em uma unidade de rede ou em um disco externo os mantém seguros mesmo que este computador se perca. São mantidos um backup de cada um dos últimos 14 dias e um por mês durante um ano. Nada vai para o serviço do Worklark.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Tip: keep the tray icon where your panel always shows it, so the timer stays in view.</source>
        <translation>Dica: deixe o ícone da bandeja onde o painel sempre o mostra, para o temporizador ficar à vista.</translation>
    </message>
    <message>
        <source>Counting time</source>
        <translation>Contagem de tempo</translation>
    </message>
    <message>
        <source>Asking what you work on</source>
        <translation>Perguntar em que você trabalha</translation>
    </message>
    <message>
        <source>Calls in Zoom, Teams, FaceTime, Google Meet and more: a small card asks which project, and the time is added when the call ends. Calendar events, email threads and documents are remembered by name, so each is asked about once.</source>
        <translation>Chamadas no Zoom, Teams, FaceTime, Google Meet e outros: um pequeno cartão pergunta qual projeto, e o tempo é adicionado quando a chamada termina. Eventos do calendário, conversas de e-mail e documentos são lembrados pelo nome, então cada um é perguntado só uma vez.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Deleting Worklark&apos;s program files keeps your hours for a reinstall. Remove Worklark takes it all away.</source>
        <translation>Excluir os arquivos do programa Worklark mantém suas horas para uma reinstalação. Remover o Worklark apaga tudo.</translation>
    </message>
</context>
<context>
    <name>wl::Sidebar</name>
    <message>
        <source>New project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>New group, to keep related projects together</source>
        <translation>Novo grupo, para reunir projetos relacionados</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>Sair de %1?</translation>
    </message>
    <message>
        <source>The team&apos;s projects stay on this computer as your own, and nothing more goes to the team. Your hours so far stay with the team.</source>
        <translation>Os projetos da equipe ficam neste computador como seus, e nada mais vai para a equipe. Suas horas até agora ficam com a equipe.</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Sair da equipe</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administração</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Show all groups</source>
        <translation>Mostrar todos os grupos</translation>
    </message>
    <message>
        <source>Show all clients</source>
        <translation>Mostrar todos os clientes</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipes</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n pessoa</numerusform>
            <numerusform>%n pessoas</numerusform>
        </translation>
    </message>
    <message>
        <source>Open team page</source>
        <translation>Abrir página da equipe</translation>
    </message>
    <message>
        <source>Leave team…</source>
        <translation>Sair da equipe…</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>Show all projects</source>
        <translation>Mostrar todos os projetos</translation>
    </message>
    <message>
        <source>Drag a project here to take it out of its group</source>
        <translation>Arraste um projeto para cá para tirá-lo do grupo</translation>
    </message>
    <message>
        <source>New project in %1</source>
        <translation>Novo projeto em %1</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Renomear grupo</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>New project for %1</source>
        <translation>Novo projeto para %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arquivados</translation>
    </message>
    <message>
        <source>Show all archived projects</source>
        <translation>Mostrar todos os projetos arquivados</translation>
    </message>
    <message>
        <source>Running now</source>
        <translation>Rodando agora</translation>
    </message>
</context>
<context>
    <name>wl::SignInDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>wl::SignInSheet</name>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuar com a Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar com o Google</translation>
    </message>
    <message>
        <source>or with your email</source>
        <translation>ou com seu e-mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email me news about Worklark now and then</source>
        <translation>Receber novidades do Worklark por e-mail de vez em quando</translation>
    </message>
    <message>
        <source>Use another email</source>
        <translation>Usar outro e-mail</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Confira seu e-mail</translation>
    </message>
    <message>
        <source>Worklark now uses an account</source>
        <translation>O Worklark agora usa uma conta</translation>
    </message>
    <message>
        <source>Sign in to Worklark</source>
        <translation>Entrar no Worklark</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to %1.</source>
        <translation>Enviamos um código de 6 dígitos para %1.</translation>
    </message>
    <message>
        <source>Sign in to join the team. No password: we email you a code.</source>
        <translation>Entre para participar da equipe. Sem senha: enviamos um código por e-mail.</translation>
    </message>
    <message>
        <source>Sign in once on this computer. Your hours stay on your computer, and tracking keeps going.</source>
        <translation>Entre uma vez neste computador. Suas horas ficam no seu computador, e o registro continua.</translation>
    </message>
    <message>
        <source>Your account holds your teams. Signing in makes one if you have none, and there is no password. Your hours stay on your computer.</source>
        <translation>Sua conta guarda suas equipes. Entrar cria uma, se você não tiver, e não há senha. Suas horas ficam no seu computador.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Enviar código</translation>
    </message>
</context>
<context>
    <name>wl::SitesEditor</name>
    <message>
        <source>Websites that count in %1</source>
        <translation>Sites que contam no %1</translation>
    </message>
    <message>
        <source>Add a website, like %1</source>
        <translation>Adicione um site, como %1</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>Every website</source>
        <translation>Todos os sites</translation>
    </message>
    <message numerus="yes">
        <source>%n websites</source>
        <translation>
            <numerusform>%n site</numerusform>
            <numerusform>%n sites</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can&apos;t tell Worklark which site is open, so all of it counts.</source>
        <translation>O %1 não consegue dizer ao Worklark qual site está aberto, então tudo nele conta.</translation>
    </message>
    <message>
        <source>Every website counts. Add sites to count only those.</source>
        <translation>Todos os sites contam. Adicione sites para contar só esses.</translation>
    </message>
    <message>
        <source>Other websites pause the clock.</source>
        <translation>Outros sites pausam o relógio.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>wl::SittingTable</name>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>This sitting</source>
        <translation>Esta sessão</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Earned today</source>
        <translation>Ganho hoje</translation>
    </message>
</context>
<context>
    <name>wl::StaffCounts</name>
    <message>
        <source>1 account</source>
        <translation>1 conta</translation>
    </message>
    <message numerus="yes">
        <source>%n accounts</source>
        <translation>
            <numerusform>%n conta</numerusform>
            <numerusform>%n contas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 resultado</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Mac</source>
        <translation>1 Mac</translation>
    </message>
    <message numerus="yes">
        <source>%n Macs</source>
        <translation>
            <numerusform>%n Mac</numerusform>
            <numerusform>%n Macs</numerusform>
        </translation>
    </message>
    <message>
        <source>1 download</source>
        <translation>1 download</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads</source>
        <translation>
            <numerusform>%n download</numerusform>
            <numerusform>%n downloads</numerusform>
        </translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 problema</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n problema</numerusform>
            <numerusform>%n problemas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 invite</source>
        <translation>1 convite</translation>
    </message>
    <message numerus="yes">
        <source>%n invites</source>
        <translation>
            <numerusform>%n convite</numerusform>
            <numerusform>%n convites</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 team</source>
        <translation>1 equipe</translation>
    </message>
    <message numerus="yes">
        <source>%n teams</source>
        <translation>
            <numerusform>%n equipe</numerusform>
            <numerusform>%n equipes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 open invite</source>
        <translation>1 convite em aberto</translation>
    </message>
    <message numerus="yes">
        <source>%n open invites</source>
        <translation>
            <numerusform>%n convite em aberto</numerusform>
            <numerusform>%n convites em aberto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::StaffPageTexts</name>
    <message>
        <source>This message has no text.</source>
        <translation>Esta mensagem não tem texto.</translation>
    </message>
</context>
<context>
    <name>wl::StillWorkingCard</name>
    <message>
        <source>Still working on %1?</source>
        <translation>Ainda trabalhando em %1?</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>este projeto</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Yes, keep counting</source>
        <translation>Sim, continuar contando</translation>
    </message>
    <message>
        <source>Remind me in 10 minutes</source>
        <translation>Lembrar daqui a 10 minutos</translation>
    </message>
    <message>
        <source>Stop, count the %1</source>
        <translation>Parar e contar os %1</translation>
    </message>
    <message>
        <source>Stop, skip the %1</source>
        <translation>Parar e descartar os %1</translation>
    </message>
    <message>
        <source>Stop counting</source>
        <translation>Parar de contar</translation>
    </message>
    <message>
        <source>Keep counting</source>
        <translation>Continuar contando</translation>
    </message>
</context>
<context>
    <name>wl::Store</name>
    <message>
        <source>The data file couldn&apos;t be read, so Worklark started with empty data and kept the old file as %1.</source>
        <translation>Não foi possível ler o arquivo de dados, então o Worklark começou com dados vazios e guardou o arquivo antigo como %1.</translation>
    </message>
    <message>
        <source>The data file couldn&apos;t be read or moved aside, so Worklark won&apos;t save changes until it can.</source>
        <translation>Não foi possível ler nem mover o arquivo de dados, então o Worklark não vai salvar alterações até conseguir.</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>o sistema não informou o motivo</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Novo projeto</translation>
    </message>
</context>
<context>
    <name>wl::SummaryCard</name>
    <message>
        <source>Nice work</source>
        <translation>Bom trabalho</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>You stopped working on %1.</source>
        <translation>Você parou de trabalhar em %1.</translation>
    </message>
    <message>
        <source>your project</source>
        <translation>seu projeto</translation>
    </message>
    <message numerus="yes">
        <source>You worked on %n projects this sitting.</source>
        <translation>
            <numerusform>Você trabalhou em %n projeto nesta sessão.</numerusform>
            <numerusform>Você trabalhou em %n projetos nesta sessão.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::SummarySheet</name>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Salvar PDF…</translation>
    </message>
    <message>
        <source>Email %1…</source>
        <translation>Enviar e-mail para %1…</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the PDF: %1</source>
        <translation>Não foi possível criar o PDF: %1</translation>
    </message>
    <message>
        <source>Hours · %1</source>
        <translation>Horas · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
</context>
<context>
    <name>wl::SwitchCard</name>
    <message>
        <source>Which project is this new document for?</source>
        <translation>Para qual projeto é este novo documento?</translation>
    </message>
    <message>
        <source>Which project is “%1”?</source>
        <translation>Qual projeto é “%1”?</translation>
    </message>
    <message>
        <source>Which project is this?</source>
        <translation>Qual projeto é este?</translation>
    </message>
    <message>
        <source>In %1. It isn&apos;t saved yet.</source>
        <translation>No %1. Ainda não foi salvo.</translation>
    </message>
    <message>
        <source>Just opened in %1. You choose once: next time, Worklark switches by itself.</source>
        <translation>Acabou de abrir no %1. Você escolhe uma vez: da próxima, o Worklark troca sozinho.</translation>
    </message>
    <message>
        <source>counting now</source>
        <translation>contando agora</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>New project name</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>More projects</source>
        <translation>Mais projetos</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
</context>
<context>
    <name>wl::Sync</name>
    <message>
        <source>Sign in to sync.</source>
        <translation>Entre para sincronizar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Worklark tries again in a moment.</source>
        <translation>Não foi possível acessar %1. O Worklark vai tentar de novo daqui a pouco.</translation>
    </message>
</context>
<context>
    <name>wl::TeamSync</name>
    <message>
        <source>Couldn&apos;t reach %1. Your team&apos;s hours go up as soon as it can.</source>
        <translation>Não foi possível acessar %1. As horas da sua equipe serão enviadas assim que possível.</translation>
    </message>
    <message>
        <source>This team is read-only for now. New hours stay on this computer and go up once the team takes them again.</source>
        <translation>Esta equipe está somente leitura por enquanto. As novas horas ficam neste computador e serão enviadas quando a equipe voltar a aceitá-las.</translation>
    </message>
</context>
<context>
    <name>wl::TeamView</name>
    <message>
        <source>Export team hours</source>
        <translation>Exportar horas da equipe</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not in this team</source>
        <translation>Não está nesta equipe</translation>
    </message>
    <message>
        <source>Sign in in Settings to see your teams.</source>
        <translation>Entre em Configurações para ver suas equipes.</translation>
    </message>
    <message>
        <source>this month, everyone</source>
        <translation>este mês, todos</translation>
    </message>
    <message>
        <source>this month, you</source>
        <translation>este mês, você</translation>
    </message>
    <message>
        <source>Everyone sees all hours</source>
        <translation>Todos veem todas as horas</translation>
    </message>
    <message>
        <source>The whole team sees who worked on what.</source>
        <translation>A equipe inteira vê quem trabalhou em quê.</translation>
    </message>
    <message>
        <source>Off: people see only their own. You see everyone&apos;s.</source>
        <translation>Desativado: cada pessoa vê só as próprias. Você vê as de todos.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (você)</translation>
    </message>
    <message>
        <source>Make member</source>
        <translation>Tornar membro</translation>
    </message>
    <message>
        <source>Make admin</source>
        <translation>Tornar administrador</translation>
    </message>
    <message>
        <source>Remove from team</source>
        <translation>Remover da equipe</translation>
    </message>
    <message>
        <source>Invited, hasn&apos;t joined yet</source>
        <translation>Convidado, ainda não entrou</translation>
    </message>
    <message>
        <source>Cancel invite</source>
        <translation>Cancelar convite</translation>
    </message>
    <message>
        <source>Invite by email</source>
        <translation>Convidar por e-mail</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>Rename team…</source>
        <translation>Renomear equipe…</translation>
    </message>
    <message>
        <source>Delete team…</source>
        <translation>Excluir equipe…</translation>
    </message>
    <message>
        <source>Leave team…</source>
        <translation>Sair da equipe…</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Save this month&apos;s team hours as a spreadsheet</source>
        <translation>Salvar as horas da equipe deste mês como planilha</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Invite people first</source>
        <translation>Convide pessoas primeiro</translation>
    </message>
    <message>
        <source>Only owner and admins</source>
        <translation>Só dono e administradores</translation>
    </message>
    <message>
        <source>Works on it</source>
        <translation>Trabalha nele</translation>
    </message>
    <message>
        <source>Share a project with the team from its ⋯ menu, and everyone in the team can track time on it.</source>
        <translation>Compartilhe um projeto com a equipe pelo menu ⋯ dele, e todos na equipe podem registrar tempo nele.</translation>
    </message>
    <message>
        <source>The team hasn&apos;t shared any projects yet.</source>
        <translation>A equipe ainda não compartilhou nenhum projeto.</translation>
    </message>
    <message>
        <source>Invite sent to %1.</source>
        <translation>Convite enviado para %1.</translation>
    </message>
    <message>
        <source>Rename team</source>
        <translation>Renomear equipe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Excluir %1?</translation>
    </message>
    <message>
        <source>Everyone leaves the team, and what it shares is deleted. Type the team&apos;s name to confirm. Hours on each person&apos;s computer stay there.</source>
        <translation>Todos saem da equipe, e o que ela compartilha é excluído. Digite o nome da equipe para confirmar. As horas no computador de cada pessoa ficam lá.</translation>
    </message>
    <message>
        <source>Delete team</source>
        <translation>Excluir equipe</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>Sair de %1?</translation>
    </message>
    <message>
        <source>The team&apos;s projects stay on this computer as your own, and nothing more goes to the team. Your hours so far stay with the team.</source>
        <translation>Os projetos da equipe ficam neste computador como seus, e nada mais vai para a equipe. Suas horas até agora ficam com a equipe.</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Sair da equipe</translation>
    </message>
    <message>
        <source>Everyone in the team sees its projects and their own hours on them; the owner and admins see everyone&apos;s. With &quot;%1&quot; on, everyone also sees each other&apos;s hours on the projects they work on. Only the project and the times go to the team. Everyone&apos;s own projects, apps and documents stay on their computer.</source>
        <translation>Todos na equipe veem os projetos dela e as próprias horas neles; o dono e os administradores veem as de todos. Com &quot;%1&quot; ativado, todos também veem as horas uns dos outros nos projetos em que trabalham. Só o projeto e os horários vão para a equipe. Os projetos, apps e documentos de cada um ficam no próprio computador.</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nome da equipe</translation>
    </message>
</context>
<context>
    <name>wl::TemplateSheet</name>
    <message>
        <source>Choose a template</source>
        <translation>Escolher um modelo</translation>
    </message>
    <message>
        <source>Each phase gets the apps for it that are on this computer. You can change them after.</source>
        <translation>Cada fase recebe os apps dela que estão neste computador. Você pode alterá-los depois.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>None of its usual apps on this computer yet</source>
        <translation>Nenhum dos apps habituais dele neste computador ainda</translation>
    </message>
</context>
<context>
    <name>wl::TileNumbers</name>
    <message>
        <source>%1 worked · %2</source>
        <translation>%1 de trabalho · %2</translation>
    </message>
</context>
<context>
    <name>wl::TimerBall</name>
    <message>
        <source>Show timer</source>
        <translation>Mostrar temporizador</translation>
    </message>
    <message>
        <source>%1 · %2 today. Click to show the timer.</source>
        <translation>%1 · %2 hoje. Clique para mostrar o temporizador.</translation>
    </message>
</context>
<context>
    <name>wl::TimerPill</name>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Parar %1</translation>
    </message>
    <message>
        <source>Fold into a small ball</source>
        <translation>Recolher em uma bolinha</translation>
    </message>
    <message>
        <source>Fold timer</source>
        <translation>Recolher temporizador</translation>
    </message>
    <message>
        <source>Drag to move. Double-click to open Worklark.</source>
        <translation>Arraste para mover. Clique duas vezes para abrir o Worklark.</translation>
    </message>
</context>
<context>
    <name>wl::TodayTile</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
</context>
<context>
    <name>wl::UpdateBanner</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>O Worklark %1 está disponível</translation>
    </message>
</context>
<context>
    <name>wl::UpdatesWindow</name>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Verificando atualizações…</translation>
    </message>
    <message>
        <source>Worklark %1 is available.</source>
        <translation>O Worklark %1 está disponível.</translation>
    </message>
    <message>
        <source>Download it from its page and install it in place of this version. Your projects and hours stay as they are.</source>
        <translation>Baixe-o pela página dele e instale no lugar desta versão. Seus projetos e horas continuam como estão.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Você está atualizado.</translation>
    </message>
    <message>
        <source>This is the newest version of Worklark.</source>
        <translation>Esta é a versão mais recente do Worklark.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates.</source>
        <translation>Não foi possível verificar atualizações.</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer. Try again in a moment.</source>
        <translation>O servidor de atualizações não respondeu. Tente de novo daqui a pouco.</translation>
    </message>
</context>
<context>
    <name>wl::WeeklyDigest</name>
    <message>
        <source>Last week</source>
        <translation>Semana passada</translation>
    </message>
    <message>
        <source>Mostly %1. Click for the summary.</source>
        <translation>Principalmente %1. Clique para ver o resumo.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
</context>
<context>
    <name>wl::WelcomeView</name>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Boas-vindas ao Worklark</translation>
    </message>
    <message>
        <source>Create your first project</source>
        <translation>Crie seu primeiro projeto</translation>
    </message>
    <message>
        <source>Moving from another computer? Restore a backup…</source>
        <translation>Vindo de outro computador? Restaure um backup…</translation>
    </message>
    <message>
        <source>Which apps do you bill for?</source>
        <translation>Por quais apps você cobra?</translation>
    </message>
    <message>
        <source>Another app…</source>
        <translation>Outro app…</translation>
    </message>
    <message>
        <source>Opening one asks what you&apos;re working on.</source>
        <translation>Abrir um deles pergunta em que você está trabalhando.</translation>
    </message>
</context>
<context>
    <name>wl::Wellbeing</name>
    <message>
        <source>Time for a breather</source>
        <translation>Hora de respirar</translation>
    </message>
    <message>
        <source>Stretch your legs for a minute</source>
        <translation>Estique as pernas por um minuto</translation>
    </message>
    <message>
        <source>Look out of the window for a bit</source>
        <translation>Olhe pela janela um pouco</translation>
    </message>
    <message>
        <source>Grab a glass of water</source>
        <translation>Pegue um copo de água</translation>
    </message>
    <message>
        <source>Your eyes could use a rest</source>
        <translation>Seus olhos merecem um descanso</translation>
    </message>
    <message>
        <source>Stand up and roll your shoulders</source>
        <translation>Levante-se e gire os ombros</translation>
    </message>
    <message>
        <source>A short walk does wonders</source>
        <translation>Uma caminhada curta faz maravilhas</translation>
    </message>
    <message>
        <source>Step away for five minutes</source>
        <translation>Afaste-se por cinco minutos</translation>
    </message>
    <message>
        <source>Fresh air, fresh ideas</source>
        <translation>Ar fresco, ideias frescas</translation>
    </message>
    <message>
        <source>The work will still be here</source>
        <translation>O trabalho ainda vai estar aqui</translation>
    </message>
    <message>
        <source>%1 at your computer without a break.</source>
        <translation>%1 no computador sem pausa.</translation>
    </message>
    <message>
        <source>Yesterday: %1 at your computer</source>
        <translation>Ontem: %1 no computador</translation>
    </message>
    <message>
        <source>%1: %2 at your computer</source>
        <comment>Friday: 6 h 40 m at your computer</comment>
        <translation>%1: %2 no computador</translation>
    </message>
    <message>
        <source>%1 of it on projects.</source>
        <translation>%1 disso em projetos.</translation>
    </message>
    <message>
        <source>None of it on projects.</source>
        <translation>Nada disso em projetos.</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 a %2</translation>
    </message>
</context>
<context>
    <name>wl::YouSection</name>
    <message>
        <source>Owner</source>
        <translation>Dono</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Membro</translation>
    </message>
    <message>
        <source>Change your name and photo</source>
        <translation>Mudar seu nome e sua foto</translation>
    </message>
    <message>
        <source>Add your name</source>
        <translation>Adicionar seu nome</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Email me news about Worklark</source>
        <translation>Receber novidades do Worklark por e-mail</translation>
    </message>
    <message>
        <source>New features and offers, now and then.</source>
        <translation>Novos recursos e ofertas, de vez em quando.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Run a studio? Start a team and invite your people.</source>
        <translation>Tem um estúdio? Crie uma equipe e convide seu pessoal.</translation>
    </message>
    <message>
        <source>Start another team</source>
        <translation>Criar outra equipe</translation>
    </message>
    <message>
        <source>Start a team…</source>
        <translation>Criar uma equipe…</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Participar de %1</translation>
    </message>
    <message>
        <source>Invited by %1</source>
        <translation>Convidado por %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Participar</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Starting or joining a team needs an account.</source>
        <translation>Para criar uma equipe ou participar de uma, é preciso ter uma conta.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Teams work through your account. Your projects and hours stay on this computer as always; only what you track on a team&apos;s projects goes to that team.</source>
        <translation>As equipes funcionam pela sua conta. Seus projetos e horas ficam neste computador como sempre; só o que você registra nos projetos de uma equipe vai para essa equipe.</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Excluir conta…</translation>
    </message>
    <message>
        <source>Start a team</source>
        <translation>Criar uma equipe</translation>
    </message>
    <message>
        <source>Next you can invite your people.</source>
        <translation>Em seguida, você pode convidar seu pessoal.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Delete your Worklark account?</source>
        <translation>Excluir sua conta do Worklark?</translation>
    </message>
    <message>
        <source>Your account goes away on every computer and you leave your teams. Your hours stay in the backups on this computer.</source>
        <translation>Sua conta deixa de existir em todos os computadores e você sai das suas equipes. Suas horas ficam nos backups deste computador.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>Studio name</source>
        <translation>Nome do estúdio</translation>
    </message>
    <message>
        <source>No keyring answered, so your sign-in is kept in a private file on this computer.</source>
        <translation>Nenhum chaveiro respondeu, então seu login fica guardado em um arquivo privado neste computador.</translation>
    </message>
    <message>
        <source>Other computers signed in to your account</source>
        <translation>Outros computadores conectados à sua conta</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayView</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Sem contar</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayWidget</name>
    <message>
        <source>Today in Worklark</source>
        <translation>Hoje no Worklark</translation>
    </message>
    <message>
        <source>Today&apos;s hours, what they&apos;re worth, and the project counting now.</source>
        <translation>As horas de hoje, quanto valem e o projeto sendo contado agora.</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Abrir o Worklark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
