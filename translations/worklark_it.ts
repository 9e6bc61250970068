<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ActionsCommandLine</name>
    <message>
        <source>Worklark has no project called “%1”.</source>
        <translation>Worklark non ha nessun progetto chiamato “%1”.</translation>
    </message>
    <message>
        <source>More than one project is called “%1”; name it by its identifier.</source>
        <translation>Più progetti si chiamano “%1”; indicalo con il suo identificativo.</translation>
    </message>
    <message>
        <source>Name the project to count: worklark start &lt;project&gt;</source>
        <translation>Indica il progetto da contare: worklark start &lt;progetto&gt;</translation>
    </message>
    <message>
        <source>“worklark %1” takes no arguments.</source>
        <translation>“worklark %1” non accetta argomenti.</translation>
    </message>
    <message>
        <source>Worklark isn&apos;t running.</source>
        <translation>Worklark non è in esecuzione.</translation>
    </message>
</context>
<context>
    <name>AskCard</name>
    <message>
        <source>You&apos;re in a %1 call</source>
        <translation>Sei in una chiamata %1</translation>
    </message>
    <message>
        <source>Your %1 call, %2</source>
        <translation>La tua chiamata %1, %2</translation>
    </message>
    <message>
        <source>Call with %1, %2</source>
        <translation>Chiamata con %1, %2</translation>
    </message>
    <message>
        <source>%1. Which project was it for?</source>
        <translation>%1. Per quale progetto era?</translation>
    </message>
    <message>
        <source>Since %1. Which project is it for?</source>
        <translation>Da %1. Per quale progetto è?</translation>
    </message>
    <message>
        <source>%1. Was this work? For which project?</source>
        <translation>%1. Era lavoro? Per quale progetto?</translation>
    </message>
    <message>
        <source>Is this work? For which project? Worklark remembers it for next time.</source>
        <translation>È lavoro? Per quale progetto? Worklark se lo ricorderà la prossima volta.</translation>
    </message>
    <message>
        <source>On your phone, %1%2. Which project was it for?</source>
        <translation>Sul telefono, %1%2. Per quale progetto era?</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>Can&apos;t reach “%1”. Is the drive connected?</source>
        <translation>Impossibile raggiungere “%1”. L&apos;unità è collegata?</translation>
    </message>
    <message>
        <source>That isn&apos;t a Worklark backup. Choose a folder starting with “%1”, or the Worklark Backups folder.</source>
        <translation>Non è un backup di Worklark. Scegli una cartella che inizia con “%1”, oppure la cartella Backup di Worklark.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the backup to “%1”. Is there room on it?</source>
        <translation>Impossibile scrivere il backup in “%1”. C&apos;è spazio sufficiente?</translation>
    </message>
    <message>
        <source>Restore the backup from %1?</source>
        <translation>Ripristinare il backup del %1?</translation>
    </message>
    <message>
        <source> It replaces what&apos;s in Worklark on this computer now; a backup of that is made first.</source>
        <translation> Sostituisce il contenuto attuale di Worklark su questo computer; prima ne viene fatto un backup.</translation>
    </message>
    <message>
        <source> Your other computers get the restored data too.</source>
        <translation> Anche gli altri tuoi computer ricevono i dati ripristinati.</translation>
    </message>
    <message>
        <source> Worklark opens again when it&apos;s done.</source>
        <translation> Al termine Worklark si riapre.</translation>
    </message>
    <message>
        <source> Nothing was changed.</source>
        <translation> Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t make a backup of what&apos;s here now, so it didn&apos;t restore.</source>
        <translation>Worklark non è riuscito a fare un backup dei dati attuali, quindi non ha ripristinato.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t encode the backup&apos;s data.</source>
        <translation>Worklark non è riuscito a codificare i dati del backup.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write Worklark&apos;s data on this computer.</source>
        <translation>Impossibile scrivere i dati di Worklark su questo computer.</translation>
    </message>
    <message>
        <source>It has %1, %2 and %3 of work.</source>
        <translation>Contiene %1, %2 e %3 di lavoro.</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 progetto</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n progetto</numerusform>
            <numerusform>%n progetti</numerusform>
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
            <numerusform>%n clienti</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t make “%1”: the folder “%2” doesn&apos;t exist.</source>
        <translation>Impossibile creare «%1»: la cartella «%2» non esiste.</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Nothing counted this month yet</source>
        <translation>Ancora niente contato questo mese</translation>
    </message>
    <message>
        <source>%1 worked on 1 day</source>
        <translation>%1 di lavoro in 1 giorno</translation>
    </message>
    <message numerus="yes">
        <source>%1 worked on %n days</source>
        <translation>
            <numerusform>%1 di lavoro in %n giorno</numerusform>
            <numerusform>%1 di lavoro in %n giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CalendarWatcher</name>
    <message>
        <source>No calendar service runs on this computer, so Worklark can&apos;t ask about meetings. It reads the calendars of GNOME and of online accounts through Evolution Data Server.</source>
        <translation>Su questo computer non c&apos;è nessun servizio calendario, quindi Worklark non può chiedere delle riunioni. Legge i calendari di GNOME e degli account online tramite Evolution Data Server.</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Unknown command: %1</source>
        <translation>Comando sconosciuto: %1</translation>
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
       worklark start PROGETTO | stop | today

Senza argomenti Worklark si avvia, oppure porta in primo piano la finestra di quello già in esecuzione.

Azioni, eseguite dal Worklark in esecuzione (non viene mai avviato per queste):
  start PROGETTO  inizia a contare il progetto con quel nome
  stop            smetti di contare
  today           stampa il tempo di oggi per progetto

Link (passati anche a un Worklark in esecuzione):
  worklark://open              mostra la finestra
  worklark://teams             apri le impostazioni del team
  worklark://join?invite=CODICE  entra in un team
  worklark://probe             scrivi una sonda diagnostica

Ambiente:
  WORKLARK_DATA=CARTELLA      tieni i dati e le impostazioni in CARTELLA
  WORKLARK_API=URL            l&apos;indirizzo del servizio (https, o http solo verso questa macchina)
  WORKLARK_LOG_STDERR=1       scrivi il registro diagnostico anche sullo standard error

Opzioni di test (le prime tre solo insieme a WORKLARK_DATA, così non toccano mai
le tue ore):
  WORKLARK_SELFTEST=phases    esegui l&apos;autotest delle fasi ed esci
  WORKLARK_TEST_REMOVE=1|keep rimuovi tutto all&apos;avvio (keep: mantieni le ore)
  WORKLARK_TEST_RESTORE=FILE  ripristina il backup FILE ed esci
  WORKLARK_SAMPLE_ASKS=1      aggiungi domande di esempio alla coda

  -v, --version               stampa la versione
  -h, --help                  stampa questo aiuto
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
        <translation>Registrazione ore</translation>
    </message>
    <message>
        <source>Counts the hours you work for clients</source>
        <translation>Conta le ore che lavori per i tuoi clienti</translation>
    </message>
    <message>
        <source>time;hours;timesheet;tracking;clients;projects;invoice;freelance;</source>
        <translation>tempo;ore;foglio ore;registrazione;clienti;progetti;fattura;freelance;</translation>
    </message>
    <message>
        <source>Worklark Widget</source>
        <translation>Widget di Worklark</translation>
    </message>
    <message>
        <source>Time Tracker Widget</source>
        <translation>Widget di registrazione ore</translation>
    </message>
    <message>
        <source>Today&apos;s hours on the desktop</source>
        <translation>Le ore di oggi sulla scrivania</translation>
    </message>
    <message>
        <source>time;hours;today;widget;</source>
        <translation>tempo;ore;oggi;widget;</translation>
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
        <translation>%1 giorno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
</context>
<context>
    <name>FeedbackRounds</name>
    <message>
        <source>Feedback round %1</source>
        <translation>Giro di revisioni %1</translation>
    </message>
    <message>
        <source>All work</source>
        <translation>Tutto il lavoro</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>The first edit of a project, before feedback rounds</comment>
        <translation>Prima versione</translation>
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
        <translation>Mai</translation>
    </message>
    <message>
        <source>When there is no tray</source>
        <translation>Quando non c&apos;è l&apos;area di notifica</translation>
    </message>
</context>
<context>
    <name>ImageReading</name>
    <message>
        <source>This file is not an image Worklark can read.</source>
        <translation>Questo file non è un&apos;immagine che Worklark sa leggere.</translation>
    </message>
    <message>
        <source>This image is too large to use. Choose one of at most 64 million pixels.</source>
        <translation>Questa immagine è troppo grande. Scegline una di al massimo 64 milioni di pixel.</translation>
    </message>
    <message>
        <source>This image could not be read, or is too large to use.</source>
        <translation>Impossibile leggere questa immagine, oppure è troppo grande.</translation>
    </message>
    <message>
        <source>This file could not be opened.</source>
        <translation>Impossibile aprire questo file.</translation>
    </message>
    <message>
        <source>This image could not be made ready for storing.</source>
        <translation>Impossibile preparare questa immagine per il salvataggio.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Use Image</source>
        <translation>Usa immagine</translation>
    </message>
</context>
<context>
    <name>ItemLayout</name>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galleria</translation>
    </message>
    <message>
        <source>Show as a list or as a gallery</source>
        <translation>Mostra come elenco o come galleria</translation>
    </message>
</context>
<context>
    <name>JobsCard</name>
    <message>
        <source>%1 d</source>
        <comment>Days, short: 2.5 d</comment>
        <translation>%1 g</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Restart Worklark to change the language?</source>
        <translation>Riavviare Worklark per cambiare lingua?</translation>
    </message>
    <message>
        <source>Your projects keep counting where they were.</source>
        <translation>I tuoi progetti continuano a essere contati da dove erano.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New in Worklark</source>
        <translation>Novità di Worklark</translation>
    </message>
    <message>
        <source>Plus a few things you might have missed.</source>
        <translation>E qualche novità che potresti esserti perso.</translation>
    </message>
</context>
<context>
    <name>PayCard</name>
    <message>
        <source>AGREED</source>
        <translation>CONCORDATO</translation>
    </message>
    <message>
        <source>Every hour you track earns %1.</source>
        <translation>Ogni ora registrata vale %1.</translation>
    </message>
    <message>
        <source>%1 days × %2 = %3. Each hour you track is worth %4.</source>
        <translation>%1 giorni × %2 = %3. Ogni ora registrata vale %4.</translation>
    </message>
    <message>
        <source>No limit on days. Each hour you track is worth %1.</source>
        <translation>Nessun limite di giorni. Ogni ora registrata vale %1.</translation>
    </message>
    <message>
        <source>Add the days you plan to spend, to see what a day and an hour are worth.</source>
        <translation>Aggiungi i giorni previsti per vedere quanto valgono un giorno e un&apos;ora.</translation>
    </message>
    <message>
        <source>%1 over %2 days works out at %3 a day, %4 an hour.</source>
        <translation>%1 su %2 giorni: %3 al giorno, %4 all&apos;ora.</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / ora</translation>
    </message>
    <message>
        <source>%1 / day · %2 h day</source>
        <translation>%1 / giorno · giornata da %2 h</translation>
    </message>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 di %2 giorni</translation>
    </message>
    <message>
        <source>%1 days worked</source>
        <translation>%1 giorni lavorati</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Over by %1 days</source>
        <translation>Superato di %1 giorni</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>%1 giorni rimasti</translation>
    </message>
    <message>
        <source>Worth %1 per hour so far</source>
        <translation>Finora %1 all&apos;ora</translation>
    </message>
    <message>
        <source>The agreed %1 days now work out at %2 per hour instead of %3</source>
        <translation>I %1 giorni concordati ora equivalgono a %2 all&apos;ora invece di %3</translation>
    </message>
</context>
<context>
    <name>PayKind</name>
    <message>
        <source>Per hour</source>
        <translation>All&apos;ora</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Al giorno</translation>
    </message>
    <message>
        <source>Fixed total</source>
        <translation>Importo fisso</translation>
    </message>
</context>
<context>
    <name>PayLine</name>
    <message>
        <source>%1 per hour · no budget</source>
        <translation>%1 all&apos;ora · nessun budget</translation>
    </message>
    <message>
        <source>No rate set</source>
        <translation>Nessuna tariffa impostata</translation>
    </message>
    <message>
        <source>%1 per day · no days agreed</source>
        <translation>%1 al giorno · nessun giorno concordato</translation>
    </message>
    <message>
        <source>Fixed · no budget set</source>
        <translation>Importo fisso · nessun budget impostato</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 in eccesso</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 rimasti</translation>
    </message>
    <message>
        <source>%1 of %2 days · %3</source>
        <translation>%1 di %2 giorni · %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>Period</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Settimana scorsa</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Mese scorso</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Quest&apos;anno</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Anno scorso</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Da sempre</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>Inside a sentence: No time counted today yet</extracomment>
        <translation>oggi</translation>
    </message>
    <message>
        <source>this week</source>
        <extracomment>Inside a sentence: No time counted this week yet</extracomment>
        <translation>questa settimana</translation>
    </message>
    <message>
        <source>last week</source>
        <extracomment>Inside a sentence: No time counted last week yet</extracomment>
        <translation>la settimana scorsa</translation>
    </message>
    <message>
        <source>this month</source>
        <extracomment>Inside a sentence: No time counted this month yet</extracomment>
        <translation>questo mese</translation>
    </message>
    <message>
        <source>last month</source>
        <extracomment>Inside a sentence: No time counted last month yet</extracomment>
        <translation>il mese scorso</translation>
    </message>
    <message>
        <source>this year</source>
        <extracomment>Inside a sentence: No time counted this year yet</extracomment>
        <translation>quest&apos;anno</translation>
    </message>
    <message>
        <source>last year</source>
        <extracomment>Inside a sentence: No time counted last year yet</extracomment>
        <translation>l&apos;anno scorso</translation>
    </message>
    <message>
        <source>of all time</source>
        <extracomment>Inside a sentence: No time counted of all time yet</extracomment>
        <translation>da sempre</translation>
    </message>
</context>
<context>
    <name>PhaseFigures</name>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 di %2 giorni</translation>
    </message>
    <message>
        <source>Shared with 1 other project: name and apps change there too.</source>
        <translation>Condivisa con 1 altro progetto: anche lì cambiano nome e app.</translation>
    </message>
    <message>
        <source>Shared with %1 other projects: name and apps change there too.</source>
        <translation>Condivisa con altri %1 progetti: anche lì cambiano nome e app.</translation>
    </message>
</context>
<context>
    <name>PhaseTemplate</name>
    <message>
        <source>Film production</source>
        <translation>Produzione video</translation>
    </message>
    <message>
        <source>Pre-production</source>
        <translation>Pre-produzione</translation>
    </message>
    <message>
        <source>Script and storyboard</source>
        <translation>Sceneggiatura e storyboard</translation>
    </message>
    <message>
        <source>Planning and crew</source>
        <translation>Pianificazione e troupe</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Riprese</translation>
    </message>
    <message>
        <source>Post-production</source>
        <translation>Post-produzione</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Montaggio</translation>
    </message>
    <message>
        <source>Colour grading</source>
        <translation>Color grading</translation>
    </message>
    <message>
        <source>Sound design</source>
        <translation>Sound design</translation>
    </message>
    <message>
        <source>Motion graphics</source>
        <translation>Motion graphics</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>Consegna</translation>
    </message>
    <message>
        <source>Web development</source>
        <translation>Sviluppo web</translation>
    </message>
    <message>
        <source>Discovery</source>
        <translation>Analisi preliminare</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Sviluppo</translation>
    </message>
    <message>
        <source>Testing and launch</source>
        <translation>Test e lancio</translation>
    </message>
    <message>
        <source>Product development</source>
        <translation>Sviluppo prodotto</translation>
    </message>
    <message>
        <source>Research</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Prototyping</source>
        <translation>Prototipazione</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Ingegnerizzazione</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lancio</translation>
    </message>
    <message>
        <source>Brand and graphic design</source>
        <translation>Brand e graphic design</translation>
    </message>
    <message>
        <source>Briefing and research</source>
        <translation>Brief e ricerca</translation>
    </message>
    <message>
        <source>Concepts</source>
        <translation>Concept</translation>
    </message>
    <message>
        <source>Final artwork</source>
        <translation>Esecutivi finali</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Music and audio</source>
        <translation>Musica e audio</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>Mixaggio</translation>
    </message>
    <message>
        <source>Mastering</source>
        <translation>Mastering</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Pubblicazione</translation>
    </message>
    <message>
        <source>Writing and content</source>
        <translation>Scrittura e contenuti</translation>
    </message>
    <message>
        <source>Drafting</source>
        <translation>Stesura</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Pubblicazione</translation>
    </message>
    <message>
        <source>Marketing campaign</source>
        <translation>Campagna di marketing</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategia</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuti</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Reportistica</translation>
    </message>
    <message>
        <source>Architecture and 3D</source>
        <translation>Architettura e 3D</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Concept</translation>
    </message>
    <message>
        <source>Modelling</source>
        <translation>Modellazione</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Consulenza</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relazione</translation>
    </message>
</context>
<context>
    <name>PlaceReliability</name>
    <message>
        <source>Reliable · read from Resolve&apos;s own log</source>
        <translation>Affidabile · letto dal registro di Resolve</translation>
    </message>
    <message>
        <source>Reliable · follows the project in front, also with several open</source>
        <translation>Affidabile · segue il progetto in primo piano, anche con più progetti aperti</translation>
    </message>
    <message>
        <source>Reliable · the app says which file is open</source>
        <translation>Affidabile · l&apos;app indica quale file è aperto</translation>
    </message>
    <message>
        <source>Depends on the app · uses its window and the file in it</source>
        <translation>Dipende dall&apos;app · usa la sua finestra e il file al suo interno</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>più di %1 byte</translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <source>No rate yet</source>
        <translation>Ancora nessuna tariffa</translation>
    </message>
    <message>
        <source>%1 / hour from %2</source>
        <translation>%1 / ora dal %2</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / ora</translation>
    </message>
    <message>
        <source>No day rate yet</source>
        <translation>Ancora nessuna tariffa giornaliera</translation>
    </message>
    <message>
        <source>%1 / day from %2</source>
        <translation>%1 / giorno dal %2</translation>
    </message>
    <message>
        <source>%1 / day</source>
        <translation>%1 / giorno</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 in totale</translation>
    </message>
    <message>
        <source>No total yet</source>
        <translation>Ancora nessun totale</translation>
    </message>
    <message>
        <source>File manager</source>
        <translation>File manager</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>this month · today %1 · this week %2</source>
        <translation>questo mese · oggi %1 · questa settimana %2</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Eliminare “%1”?</translation>
    </message>
    <message>
        <source>Its %1 of recorded time is deleted too. This can&apos;t be undone.</source>
        <translation>Vengono eliminati anche i %1 di tempo registrato. L&apos;operazione non si può annullare.</translation>
    </message>
</context>
<context>
    <name>QAction</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>New Group…</source>
        <translation>Nuovo gruppo…</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Worklark Help</source>
        <translation>Guida di Worklark</translation>
    </message>
    <message>
        <source>Email Support…</source>
        <translation>Scrivi all&apos;assistenza…</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Aiuto con Worklark</translation>
    </message>
    <message>
        <source>Report a Bug…</source>
        <translation>Segnala un bug…</translation>
    </message>
    <message>
        <source>Recommend Worklark…</source>
        <translation>Consiglia Worklark…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Termini</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vista</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Assente</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non salvato: %1</translation>
    </message>
    <message>
        <source>An update is ready</source>
        <translation>È pronto un aggiornamento</translation>
    </message>
    <message>
        <source>Only programs that run through XWayland are seen, so most of your work is not counted by itself.</source>
        <translation>Si vedono solo i programmi che passano da XWayland, quindi gran parte del tuo lavoro non viene contato da solo.</translation>
    </message>
    <message>
        <source>Windows and the front application are not seen, so nothing is counted by itself.</source>
        <translation>Le finestre e l&apos;applicazione in primo piano non sono visibili, quindi niente viene contato da solo.</translation>
    </message>
    <message>
        <source>Worklark follows GNOME (with its extension), KDE Plasma and wlroots compositors such as Sway, and every X11 desktop. You can still start and stop counting by hand.</source>
        <translation>Worklark segue GNOME (con la sua estensione), KDE Plasma e i compositor wlroots come Sway, oltre a ogni desktop X11. Puoi comunque avviare e fermare il conteggio a mano.</translation>
    </message>
    <message>
        <source>Worklark cannot follow this desktop</source>
        <translation>Worklark non può seguire questo desktop</translation>
    </message>
    <message>
        <source>Backups (*.json)</source>
        <translation>Backup (*.json)</translation>
    </message>
    <message>
        <source>Backup:</source>
        <translation>Backup:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Choose where Worklark keeps its backups, like a folder on your NAS or an external drive.</source>
        <translation>Scegli dove Worklark tiene i suoi backup, ad esempio una cartella sul NAS o un disco esterno.</translation>
    </message>
    <message>
        <source>Back Up Here</source>
        <translation>Fai il backup qui</translation>
    </message>
    <message>
        <source>Choose a backup: a folder starting with “%1”, or the Worklark Backups folder for the newest one.</source>
        <translation>Scegli un backup: una cartella che inizia con “%1”, oppure la cartella Backup di Worklark per il più recente.</translation>
    </message>
    <message>
        <source>Worklark can&apos;t restore this</source>
        <translation>Worklark non può ripristinare questo</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t restore the backup</source>
        <translation>Worklark non è riuscito a ripristinare il backup</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>Phone call</source>
        <translation>Telefonata</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videochiamata</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viaggio</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Other work</source>
        <translation>Altro lavoro</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>Minutes, short</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Up to 12 hours</source>
        <translation>Fino a 12 ore</translation>
    </message>
    <message>
        <source> – now</source>
        <translation> – adesso</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Niente aggiunto</translation>
    </message>
    <message>
        <source>That time was already counted.</source>
        <translation>Quel tempo era già contato.</translation>
    </message>
    <message>
        <source> added: </source>
        <translation> aggiunto: </translation>
    </message>
    <message>
        <source>To </source>
        <translation>A </translation>
    </message>
    <message>
        <source>. The rest was already counted.</source>
        <translation>. Il resto era già contato.</translation>
    </message>
</context>
<context>
    <name>RoundsCard</name>
    <message>
        <source>Feedback took %1% of the time on this project.</source>
        <translation>Le revisioni hanno preso il %1% del tempo su questo progetto.</translation>
    </message>
    <message>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>Start round %1</source>
        <translation>Avvia giro %1</translation>
    </message>
    <message>
        <source>Start feedback round %1 from when?</source>
        <translation>Da quando avviare il giro di revisioni %1?</translation>
    </message>
    <message>
        <source>Time on %1 from then on counts toward round %2. Forgot to start it? Pick the day the changes began.</source>
        <translation>Da quel momento il tempo su %1 conta per il giro %2. Ti sei dimenticato di avviarlo? Scegli il giorno in cui sono iniziate le modifiche.</translation>
    </message>
</context>
<context>
    <name>SessionEditor</name>
    <message>
        <source>Ends before it starts</source>
        <translation>Finisce prima di iniziare</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Remove Worklark</source>
        <translation>Rimuovi Worklark</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>That project isn&apos;t in Worklark anymore.</source>
        <translation>Quel progetto non è più in Worklark.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t start counting on %1.</source>
        <translation>Worklark non è riuscito a iniziare a contare su %1.</translation>
    </message>
    <message>
        <source>Counting on %1.</source>
        <translation>Conteggio su %1.</translation>
    </message>
    <message>
        <source>Worklark wasn&apos;t counting.</source>
        <translation>Worklark non stava contando.</translation>
    </message>
    <message>
        <source>Stopped counting on %1.</source>
        <translation>Conteggio su %1 fermato.</translation>
    </message>
    <message>
        <source>Worklark isn&apos;t running.</source>
        <translation>Worklark non è in esecuzione.</translation>
    </message>
    <message>
        <source>%1 today, worth %2.</source>
        <translation>%1 oggi, pari a %2.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The running Worklark did not answer.</source>
        <translation>Il Worklark in esecuzione non ha risposto.</translation>
    </message>
</context>
<context>
    <name>SummaryData</name>
    <message>
        <source>Your hours</source>
        <translation>Le tue ore</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>No client</source>
        <translation>Nessun cliente</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>No time counted in this period.</source>
        <translation>Nessun tempo contato in questo periodo.</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Tutti insieme</translation>
    </message>
</context>
<context>
    <name>SummaryPdf</name>
    <message>
        <source>There is no private temporary folder.</source>
        <translation>Non c&apos;è una cartella temporanea privata.</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Impossibile disegnare la pagina.</translation>
    </message>
</context>
<context>
    <name>SummaryText</name>
    <message>
        <source>Total: %1 · %2</source>
        <comment>Hours, then money</comment>
        <translation>Totale: %1 · %2</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Nessun cliente</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Someone who left</source>
        <translation>Qualcuno che è uscito</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>proprio ora</translation>
    </message>
    <message>
        <source>%1 minute ago</source>
        <translation>%1 minuto fa</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 hour ago</source>
        <translation>%1 ora fa</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ieri</translation>
    </message>
    <message>
        <source>%1 day ago</source>
        <translation>%1 giorno fa</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date %1</source>
        <translation>Aggiornato %1</translation>
    </message>
</context>
<context>
    <name>Tracker</name>
    <message>
        <source>Feedback round %1 started</source>
        <translation>Giro di revisioni %1 avviato</translation>
    </message>
    <message>
        <source>Asking again in 10 minutes</source>
        <translation>Te lo richiedo tra 10 minuti</translation>
    </message>
    <message>
        <source>Still counting</source>
        <translation>Conteggio ancora in corso</translation>
    </message>
    <message>
        <source>Now counting</source>
        <translation>Conteggio in corso</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Lontano dal computer</translation>
    </message>
    <message>
        <source>%1 counts here now</source>
        <translation>%1 ora conta qui</translation>
    </message>
    <message>
        <source>%1 closed, but %2 is still open.</source>
        <translation>%1 è chiuso, ma %2 è ancora aperto.</translation>
    </message>
    <message>
        <source>%1 closed, but %2 are still open.</source>
        <translation>%1 è chiuso, ma %2 sono ancora aperti.</translation>
    </message>
    <message>
        <source>%1 closed. %2 is still open.</source>
        <translation>%1 è chiuso. %2 è ancora aperto.</translation>
    </message>
    <message>
        <source>%1 closed. %2 are still open.</source>
        <translation>%1 è chiuso. %2 sono ancora aperti.</translation>
    </message>
    <message>
        <source>%1 is closed, and you&apos;ve been in %2 for %3 min. Was that for this project?</source>
        <translation>%1 è chiuso e sei in %2 da %3 min. Era per questo progetto?</translation>
    </message>
    <message>
        <source>Recognised %1</source>
        <translation>Riconosciuto %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Paused while you&apos;re away</source>
        <translation>In pausa mentre sei assente</translation>
    </message>
    <message>
        <source>Allow Worklark to see %1&apos;s tabs</source>
        <translation>Consenti a Worklark di vedere le schede di %1</translation>
    </message>
    <message>
        <source>Paused on %1</source>
        <translation>In pausa su %1</translation>
    </message>
    <message>
        <source>Paused: %1 is on another desktop</source>
        <translation>In pausa: %1 è su un altro desktop</translation>
    </message>
    <message>
        <source>Paused while you&apos;re in %1</source>
        <translation>In pausa mentre sei in %1</translation>
    </message>
    <message>
        <source>Waiting for one of its apps</source>
        <translation>In attesa di una delle sue app</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list in a sentence: the first names joined by commas, then the last name</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>A website open in a browser, e.g. &quot;figma.com in Firefox&quot;</extracomment>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Your projects, clients and hours</source>
        <translation>I tuoi progetti, clienti e ore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The widget&apos;s data</source>
        <translation>I dati del widget</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Its menu entries and icon</source>
        <translation>Le sue voci di menu e l&apos;icona</translation>
    </message>
    <message>
        <source>Its links to the browsers and GNOME Shell</source>
        <translation>I suoi collegamenti ai browser e a GNOME Shell</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Another Worklark is using this data folder but does not answer.</source>
        <translation>Un altro Worklark sta usando questa cartella dati ma non risponde.</translation>
    </message>
</context>
<context>
    <name>wl::AccessibilityRow</name>
    <message>
        <source>Worklark can see which project is open</source>
        <translation>Worklark vede quale progetto è aperto</translation>
    </message>
    <message>
        <source>Allow Accessibility to follow your projects</source>
        <translation>Consenti l&apos;accessibilità per seguire i tuoi progetti</translation>
    </message>
    <message>
        <source>Let Worklark see which project is open</source>
        <translation>Permetti a Worklark di vedere quale progetto è aperto</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Consenti…</translation>
    </message>
</context>
<context>
    <name>wl::Account</name>
    <message>
        <source>Couldn&apos;t save your name. Try again in a moment.</source>
        <translation>Impossibile salvare il nome. Riprova tra poco.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the photo. Try again in a moment.</source>
        <translation>Impossibile salvare la foto. Riprova tra poco.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that. Try again in a moment.</source>
        <translation>Impossibile salvare. Riprova tra poco.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Try again in a moment.</source>
        <translation>Impossibile raggiungere %1. Riprova tra poco.</translation>
    </message>
    <message>
        <source>Your account is deleted.</source>
        <translation>Il tuo account è stato eliminato.</translation>
    </message>
    <message>
        <source>You own a team. Delete the team first, then your account.</source>
        <translation>Sei proprietario di un team. Elimina prima il team, poi l&apos;account.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the account. Try again in a moment.</source>
        <translation>Impossibile eliminare l&apos;account. Riprova tra poco.</translation>
    </message>
    <message>
        <source>That invite has expired. Ask for a new one.</source>
        <translation>L&apos;invito è scaduto. Chiedine uno nuovo.</translation>
    </message>
    <message>
        <source>That invite was already used.</source>
        <translation>L&apos;invito è già stato usato.</translation>
    </message>
    <message>
        <source>That invite link doesn&apos;t work. Ask for a new one.</source>
        <translation>Il link d&apos;invito non funziona. Chiedine uno nuovo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Check your connection and try again.</source>
        <translation>Impossibile raggiungere %1. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an email address.</source>
        <translation>Non sembra un indirizzo email.</translation>
    </message>
    <message>
        <source>That&apos;s a few codes in a row. Wait a bit and try again.</source>
        <translation>Troppi codici di fila. Aspetta un po&apos; e riprova.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send a code (%1). Try again in a moment.</source>
        <translation>Impossibile inviare un codice (%1). Riprova tra poco.</translation>
    </message>
    <message>
        <source>That code isn&apos;t right. Check the email and try again.</source>
        <translation>Il codice non è corretto. Controlla l&apos;email e riprova.</translation>
    </message>
    <message>
        <source>That code has expired. Send a new one.</source>
        <translation>Il codice è scaduto. Fattene inviare uno nuovo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t sign in. Try again in a moment.</source>
        <translation>Accesso non riuscito. Riprova tra poco.</translation>
    </message>
    <message>
        <source>We need an email address to make your account. Try again and share it, or use your email.</source>
        <translation>Ci serve un indirizzo email per creare il tuo account. Riprova condividendolo, oppure usa la tua email.</translation>
    </message>
    <message>
        <source>Signing in didn&apos;t work. Try again, or use your email.</source>
        <translation>L&apos;accesso non è riuscito. Riprova, oppure usa la tua email.</translation>
    </message>
    <message>
        <source>Signing in took too long. Try again.</source>
        <translation>L&apos;accesso ha richiesto troppo tempo. Riprova.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 to join the team. Open the invite link again in a moment.</source>
        <translation>Impossibile raggiungere %1 per entrare nel team. Riapri il link d&apos;invito tra poco.</translation>
    </message>
    <message>
        <source>You&apos;re already in %1.</source>
        <translation>Fai già parte di %1.</translation>
    </message>
    <message>
        <source>You joined %1.</source>
        <translation>Sei entrato in %1.</translation>
    </message>
    <message>
        <source>You joined the team.</source>
        <translation>Sei entrato nel team.</translation>
    </message>
    <message>
        <source>Only the team&apos;s owner or an admin can do that.</source>
        <translation>Solo il proprietario del team o un amministratore può farlo.</translation>
    </message>
    <message>
        <source>They&apos;re already in the team.</source>
        <translation>Questa persona fa già parte del team.</translation>
    </message>
    <message>
        <source>That&apos;s a lot of invites in a row. Try again tomorrow.</source>
        <translation>Troppi inviti di fila. Riprova domani.</translation>
    </message>
    <message>
        <source>The owner can&apos;t leave. Delete the team instead.</source>
        <translation>Il proprietario non può uscire. Elimina invece il team.</translation>
    </message>
    <message>
        <source>Type the team&apos;s name exactly to delete it.</source>
        <translation>Digita esattamente il nome del team per eliminarlo.</translation>
    </message>
    <message>
        <source>Give the team a name.</source>
        <translation>Dai un nome al team.</translation>
    </message>
    <message>
        <source>Add your name in your profile first, so the team knows who you are.</source>
        <translation>Prima aggiungi il tuo nome nel profilo, così il team sa chi sei.</translation>
    </message>
    <message>
        <source>That didn&apos;t work. Try again in a moment.</source>
        <translation>Non ha funzionato. Riprova tra poco.</translation>
    </message>
    <message>
        <source>You were signed out. Sign in again in Settings.</source>
        <translation>Sei stato disconnesso. Accedi di nuovo nelle Impostazioni.</translation>
    </message>
</context>
<context>
    <name>wl::AddTimeButton</name>
    <message>
        <source>Add time</source>
        <translation>Aggiungi tempo</translation>
    </message>
    <message>
        <source>Add time you worked without Worklark counting</source>
        <translation>Aggiungi tempo lavorato senza il conteggio di Worklark</translation>
    </message>
</context>
<context>
    <name>wl::AddToProjectButton</name>
    <message>
        <source>Add to project</source>
        <translation>Aggiungi al progetto</translation>
    </message>
</context>
<context>
    <name>wl::AdminAccounts</name>
    <message>
        <source>email code</source>
        <translation>codice via email</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>just installed</source>
        <translation>appena installato</translation>
    </message>
    <message>
        <source>Search email or name</source>
        <translation>Cerca email o nome</translation>
    </message>
    <message>
        <source>An account is made the first time someone signs in (Apple, Google or an email code). Macs are where they&apos;re signed in. News means they said yes to news by email.</source>
        <translation>Un account nasce la prima volta che qualcuno accede (Apple, Google o un codice via email). I Mac sono quelli su cui ha eseguito l&apos;accesso. Novità significa che ha accettato le novità via email.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>dal %1</translation>
    </message>
    <message>
        <source>seen %1</source>
        <translation>visto il %1</translation>
    </message>
    <message>
        <source>signs in with %1</source>
        <translation>accede con %1</translation>
    </message>
    <message>
        <source>yes to news</source>
        <translation>sì alle novità</translation>
    </message>
    <message>
        <source>A Mac</source>
        <translation>Un Mac</translation>
    </message>
    <message>
        <source>last %1</source>
        <translation>ultimo %1</translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Macs</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copia email</translation>
    </message>
    <message>
        <source>No accounts here.</source>
        <translation>Nessun account qui.</translation>
    </message>
</context>
<context>
    <name>wl::AdminActivity</name>
    <message>
        <source>Email, Mac or ref code</source>
        <translation>Email, Mac o codice invito</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Back to problems</source>
        <translation>Torna ai problemi</translation>
    </message>
    <message>
        <source>Problems are downloads on a phone or PC (the Mac app won&apos;t open there) and bug reports. Likely bots are greyed out.</source>
        <translation>I problemi sono i download su un telefono o PC (lì l&apos;app per Mac non si apre) e le segnalazioni di bug. I probabili bot sono in grigio.</translation>
    </message>
    <message>
        <source>Everything for %1</source>
        <translation>Tutto per %1</translation>
    </message>
    <message>
        <source>What went wrong in the last 30 days</source>
        <translation>Cosa è andato storto negli ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Nothing recorded for &quot;%1&quot;.</source>
        <translation>Niente registrato per «%1».</translation>
    </message>
    <message>
        <source>Nothing went wrong in the last 30 days.</source>
        <translation>Non è andato storto niente negli ultimi 30 giorni.</translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>da %1</translation>
    </message>
    <message>
        <source>country %1</source>
        <translation>paese %1</translation>
    </message>
</context>
<context>
    <name>wl::AdminClient</name>
    <message>
        <source>Something went wrong (%1).</source>
        <translation>Qualcosa è andato storto (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1.</source>
        <translation>Impossibile raggiungere %1.</translation>
    </message>
    <message>
        <source>Log in first.</source>
        <translation>Accedi prima.</translation>
    </message>
    <message>
        <source>Sign in to Worklark first.</source>
        <translation>Accedi prima a Worklark.</translation>
    </message>
    <message>
        <source>Log in again.</source>
        <translation>Accedi di nuovo.</translation>
    </message>
</context>
<context>
    <name>wl::AdminGrowth</name>
    <message>
        <source>Referral payouts</source>
        <translation>Pagamenti per inviti</translation>
    </message>
    <message>
        <source>Send the money by bank transfer, then press Mark as paid. Each friend who buys through someone&apos;s link gives them €2.50 credit (counted after 14 days, if the friend kept Worklark). From €25 they ask for it on their account page. Mark as paid emails them and you the statement.</source>
        <translation>Invia il denaro con un bonifico, poi premi Segna come pagato. Ogni amico che acquista tramite il link di qualcuno gli dà 2,50 € di credito (conteggiato dopo 14 giorni, se l&apos;amico ha tenuto Worklark). Da 25 € lo richiede nella pagina del suo account. Segna come pagato invia a lui e a te il rendiconto via email.</translation>
    </message>
    <message>
        <source>Windows interest</source>
        <translation>Interesse per Windows</translation>
    </message>
    <message>
        <source>News list: accounts that said yes to news by email</source>
        <translation>Lista novità: account che hanno accettato le novità via email</translation>
    </message>
    <message>
        <source>Search email</source>
        <translation>Cerca email</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Waitlist</source>
        <translation>Lista d&apos;attesa</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>Scarica CSV</translation>
    </message>
    <message>
        <source>Launch email</source>
        <translation>Email di lancio</translation>
    </message>
    <message>
        <source>Send the launch email</source>
        <translation>Invia l&apos;email di lancio</translation>
    </message>
    <message>
        <source>Sent %1 to %2? They and you get an email with the payout statement (PDF).</source>
        <translation>Hai inviato %1 a %2? Tu e lui riceverete un&apos;email con il rendiconto del pagamento (PDF).</translation>
    </message>
    <message>
        <source>Mark as paid</source>
        <translation>Segna come pagato</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>asked %1</source>
        <translation>richiesto il %1</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>pagato il %1</translation>
    </message>
    <message>
        <source>People: 1 person who gave the site their email</source>
        <translation>Persone: 1 persona che ha lasciato la sua email al sito</translation>
    </message>
    <message numerus="yes">
        <source>People: %n people who gave the site their email</source>
        <translation>
            <numerusform>Persone: %n persona che ha lasciato la sua email al sito</numerusform>
            <numerusform>Persone: %n persone che hanno lasciato la loro email al sito</numerusform>
        </translation>
    </message>
    <message>
        <source>updates</source>
        <translation>aggiornamenti</translation>
    </message>
    <message>
        <source>download link</source>
        <translation>link di download</translation>
    </message>
    <message>
        <source>off</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>through %1</source>
        <translation>tramite %1</translation>
    </message>
    <message>
        <source>asked for the link on a phone or PC</source>
        <translation>ha chiesto il link su un telefono o PC</translation>
    </message>
    <message>
        <source>friend code %1</source>
        <translation>codice amico %1</translation>
    </message>
    <message>
        <source>no launch email yet</source>
        <translation>nessuna email di lancio per ora</translation>
    </message>
    <message>
        <source>had the launch email</source>
        <translation>ha ricevuto l&apos;email di lancio</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Most votes from: %1</source>
        <translation>Più voti da: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people on the waitlist haven&apos;t had it yet.</source>
        <translation>
            <numerusform>%1 di %n persona in lista d&apos;attesa non l&apos;ha ancora ricevuta.</numerusform>
            <numerusform>%1 di %n persone in lista d&apos;attesa non l&apos;hanno ancora ricevuta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n people on the waitlist have had it.</source>
        <translation>
            <numerusform>La %n persona in lista d&apos;attesa l&apos;ha ricevuta.</numerusform>
            <numerusform>Tutte le %n persone in lista d&apos;attesa l&apos;hanno ricevuta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy 1 address</source>
        <translation>Copia 1 indirizzo</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n addresses</source>
        <translation>
            <numerusform>Copia %n indirizzo</numerusform>
            <numerusform>Copia %n indirizzi</numerusform>
        </translation>
    </message>
    <message>
        <source>Send the launch email to 1 person now? Each gets it once.</source>
        <translation>Inviare ora l&apos;email di lancio a 1 persona? Ognuno la riceve una sola volta.</translation>
    </message>
    <message numerus="yes">
        <source>Send the launch email to %n people now? Each gets it once.</source>
        <translation>
            <numerusform>Inviare ora l&apos;email di lancio a %n persona? Ognuno la riceve una sola volta.</numerusform>
            <numerusform>Inviare ora l&apos;email di lancio a %n persone? Ognuno la riceve una sola volta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message numerus="yes">
        <source>Sent to %n people.</source>
        <translation>
            <numerusform>Inviata a %n persona.</numerusform>
            <numerusform>Inviata a %n persone.</numerusform>
        </translation>
    </message>
    <message>
        <source>No payouts asked for yet.</source>
        <translation>Nessun pagamento richiesto finora.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Rendiconto</translation>
    </message>
    <message>
        <source>Copy IBAN</source>
        <translation>Copia IBAN</translation>
    </message>
    <message>
        <source>paid</source>
        <translation>pagato</translation>
    </message>
    <message>
        <source>to pay</source>
        <translation>da pagare</translation>
    </message>
    <message>
        <source>Copy addresses</source>
        <translation>Copia indirizzi</translation>
    </message>
    <message>
        <source>yes since %1</source>
        <translation>sì dal %1</translation>
    </message>
    <message>
        <source>Nobody yet.</source>
        <translation>Ancora nessuno.</translation>
    </message>
    <message>
        <source>Nobody here yet.</source>
        <translation>Ancora nessuno qui.</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copia email</translation>
    </message>
</context>
<context>
    <name>wl::AdminHome</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>Ti aspetta</translation>
    </message>
    <message>
        <source>Downloads and Macs</source>
        <translation>Download e Mac</translation>
    </message>
    <message>
        <source>Downloads count once per visitor per day. A Mac counts as active when Worklark checked in; &quot;gone quiet&quot; means not for 30 days, which usually means it was removed.</source>
        <translation>I download contano una volta per visitatore al giorno. Un Mac conta come attivo quando Worklark si è fatto sentire; «silenzioso» significa da 30 giorni no, e di solito vuol dire che è stato rimosso.</translation>
    </message>
    <message>
        <source>Today: %1, no problems this week</source>
        <translation>Oggi: %1, nessun problema questa settimana</translation>
    </message>
    <message>
        <source>Today: %1, %2 this week</source>
        <translation>Oggi: %1, %2 questa settimana</translation>
    </message>
    <message numerus="yes">
        <source>%n want news</source>
        <translation>
            <numerusform>%n vuole novità</numerusform>
            <numerusform>%n vogliono novità</numerusform>
        </translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Referrals owed</source>
        <translation>Inviti da pagare</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Niente da pagare</translation>
    </message>
    <message>
        <source>1 payout to send</source>
        <translation>1 pagamento da inviare</translation>
    </message>
    <message numerus="yes">
        <source>%n payouts to send</source>
        <translation>
            <numerusform>%n pagamento da inviare</numerusform>
            <numerusform>%n pagamenti da inviare</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows votes</source>
        <translation>Voti per Windows</translation>
    </message>
    <message numerus="yes">
        <source>%n this week</source>
        <translation>
            <numerusform>%n questa settimana</numerusform>
            <numerusform>%n questa settimana</numerusform>
        </translation>
    </message>
    <message>
        <source>Send %1 to %2</source>
        <translation>Invia %1 a %2</translation>
    </message>
    <message>
        <source>Referral payout, asked %1</source>
        <translation>Pagamento per inviti, richiesto il %1</translation>
    </message>
    <message>
        <source>%1 is full</source>
        <translation>%1 è al completo</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people, %2 waiting</source>
        <translation>
            <numerusform>%1 di %n persona, %2 in attesa</numerusform>
            <numerusform>%1 di %n persone, %2 in attesa</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>1 more problem this week</source>
        <translation>1 altro problema questa settimana</translation>
    </message>
    <message numerus="yes">
        <source>%n more problems this week</source>
        <translation>
            <numerusform>%n altro problema questa settimana</numerusform>
            <numerusform>%n altri problemi questa settimana</numerusform>
        </translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>Vedi attività</translation>
    </message>
    <message>
        <source>Nothing. All calm.</source>
        <translation>Niente. Tutto tranquillo.</translation>
    </message>
</context>
<context>
    <name>wl::AdminInbox</name>
    <message>
        <source>Mail sent to addresses at worklark.app, and bug reports from the app</source>
        <translation>Posta inviata agli indirizzi di worklark.app e segnalazioni di bug dall&apos;app</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this message.</source>
        <translation>Impossibile caricare questo messaggio.</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Da %1 a %2</translation>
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
        <translation>Impossibile caricare %1 al momento.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Niente qui.</translation>
    </message>
</context>
<context>
    <name>wl::AdminLogin</name>
    <message>
        <source>Log in once on this computer. It then opens straight away for 90 days.</source>
        <translation>Accedi una volta su questo computer. Poi si aprirà direttamente per 90 giorni.</translation>
    </message>
    <message>
        <source>Admin password</source>
        <translation>Password amministratore</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Codice a 6 cifre</translation>
    </message>
    <message>
        <source>Email me a code instead</source>
        <translation>Inviami invece un codice via email</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>A code is on its way to your inbox.</source>
        <translation>Un codice sta arrivando nella tua casella.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>Inserisci il codice dell&apos;app di autenticazione.</translation>
    </message>
    <message>
        <source>Sent. Check your inbox.</source>
        <translation>Inviato. Controlla la tua casella.</translation>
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
        <translation>Mostra</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Gone quiet</source>
        <translation>Silenziosi</translation>
    </message>
    <message>
        <source>A Mac shows an email address when it sent a bug report with one. Press Story to see everything that happened on it.</source>
        <translation>Un Mac mostra un indirizzo email quando ha inviato una segnalazione di bug con un indirizzo. Premi Cronologia per vedere tutto quello che è successo.</translation>
    </message>
    <message>
        <source>1 Mac, from their daily check-in</source>
        <translation>1 Mac, dal controllo giornaliero</translation>
    </message>
    <message numerus="yes">
        <source>%n Macs, from their daily check-in</source>
        <translation>
            <numerusform>%n Mac, dal controllo giornaliero</numerusform>
            <numerusform>%n Mac, dal controllo giornaliero</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>First opened %1</source>
        <translation>Aperto la prima volta il %1</translation>
    </message>
    <message>
        <source>last seen %1</source>
        <translation>visto l&apos;ultima volta il %1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>scaricato il %1</translation>
    </message>
    <message>
        <source>No Macs here yet.</source>
        <translation>Ancora nessun Mac qui.</translation>
    </message>
    <message>
        <source>quiet</source>
        <translation>silenzioso</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Cronologia</translation>
    </message>
</context>
<context>
    <name>wl::AdminPages</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Ancora niente qui.</translation>
    </message>
</context>
<context>
    <name>wl::AdminSection</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Macs</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Posta in arrivo</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>Crescita</translation>
    </message>
</context>
<context>
    <name>wl::AdminTeams</name>
    <message>
        <source>A team&apos;s people limit is how many people it may have. Owners ask for more by mail: raise the limit here when an owner asks. Invites stop at the limit.</source>
        <translation>Il limite di persone di un team è quante persone può avere. I proprietari ne chiedono di più via email: alza il limite qui quando un proprietario lo chiede. Gli inviti si fermano al limite.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people</source>
        <translation>
            <numerusform>%1 di %n persona</numerusform>
            <numerusform>%1 di %n persone</numerusform>
        </translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>dal %1</translation>
    </message>
    <message>
        <source>How many people may %1 have?</source>
        <translation>Quante persone può avere %1?</translation>
    </message>
    <message>
        <source>How many people may this team have?</source>
        <translation>Quante persone può avere questo team?</translation>
    </message>
    <message>
        <source>No teams yet.</source>
        <translation>Ancora nessun team.</translation>
    </message>
    <message>
        <source>Change limit</source>
        <translation>Cambia limite</translation>
    </message>
</context>
<context>
    <name>wl::AdminTexts</name>
    <message>
        <source>Probably a bot (opened the download link without pressing it, as %1)</source>
        <translation>Probabilmente un bot (ha aperto il link di download senza premerlo, come %1)</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricato</translation>
    </message>
    <message>
        <source>Downloaded on %1: the Mac app won&apos;t open there</source>
        <translation>Scaricato su %1: lì l&apos;app per Mac non si apre</translation>
    </message>
    <message>
        <source> (pressed %1)</source>
        <translation> (ha premuto %1)</translation>
    </message>
    <message>
        <source>download it anyway</source>
        <translation>scarica comunque</translation>
    </message>
    <message>
        <source>Worklark %1 ran for the first time</source>
        <translation>Worklark %1 è stato avviato per la prima volta</translation>
    </message>
    <message>
        <source>Bug report: %1</source>
        <translation>Segnalazione di bug: %1</translation>
    </message>
    <message>
        <source> (with crash log)</source>
        <translation> (con log del crash)</translation>
    </message>
</context>
<context>
    <name>wl::AdminView</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Forget this computer</source>
        <translation>Dimentica questo computer</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Flows on %1</source>
        <translation>Flussi su %1</translation>
    </message>
    <message>
        <source>Two-step setup on %1</source>
        <translation>Verifica in due passaggi su %1</translation>
    </message>
</context>
<context>
    <name>wl::AppChip</name>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Choose which websites count</source>
        <translation>Scegli quali siti web contano</translation>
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
        <translation>Fine</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Cerca app</translation>
    </message>
    <message>
        <source>Add work apps</source>
        <translation>Aggiungi app di lavoro</translation>
    </message>
    <message>
        <source>Add helper apps</source>
        <translation>Aggiungi app di supporto</translation>
    </message>
    <message>
        <source>Apps for %1</source>
        <translation>App per %1</translation>
    </message>
    <message>
        <source>this phase</source>
        <translation>questa fase</translation>
    </message>
    <message>
        <source>Always ask in these apps</source>
        <translation>Chiedi sempre in queste app</translation>
    </message>
    <message>
        <source>Opening one asks to start this project.</source>
        <translation>Aprirne una propone di avviare questo progetto.</translation>
    </message>
    <message>
        <source>Counted only while this project runs.</source>
        <translation>Contate solo mentre questo progetto è in corso.</translation>
    </message>
    <message>
        <source>Opening one moves the project into this phase.</source>
        <translation>Aprirne una sposta il progetto in questa fase.</translation>
    </message>
    <message>
        <source>Opening one always asks what you&apos;re working on.</source>
        <translation>Aprirne una chiede sempre a cosa stai lavorando.</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Aperte ora</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Tutte le app</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Helper app in this project</source>
        <translation>App di supporto in questo progetto</translation>
    </message>
    <message>
        <source>Work app in this project</source>
        <translation>App di lavoro in questo progetto</translation>
    </message>
    <message>
        <source>No app called “%1”</source>
        <translation>Nessuna app chiamata “%1”</translation>
    </message>
</context>
<context>
    <name>wl::AppSuggestionCard</name>
    <message>
        <source>this project</source>
        <translation>questo progetto</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>Aggiungere %1 a %2?</translation>
    </message>
    <message>
        <source>You keep switching between %1 and %2. Its time would count on this project too.</source>
        <translation>Passi spesso da %1 a %2. Anche il suo tempo conterebbe su questo progetto.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
</context>
<context>
    <name>wl::AppUsageView</name>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>in apps %1, while you were at your computer</source>
        <translation>nelle app %1, mentre eri al computer</translation>
    </message>
    <message>
        <source>Nothing yet. Worklark counts the app in front whenever you&apos;re at your computer, with or without a project.</source>
        <translation>Ancora niente. Worklark conta l&apos;app in primo piano ogni volta che sei al computer, con o senza progetto.</translation>
    </message>
</context>
<context>
    <name>wl::AskCard</name>
    <message numerus="yes">
        <source>%n calls on your phone to sort</source>
        <translation>
            <numerusform>%n chiamata sul telefono da assegnare</numerusform>
            <numerusform>%n chiamate sul telefono da assegnare</numerusform>
        </translation>
    </message>
    <message>
        <source>Other project</source>
        <translation>Altro progetto</translation>
    </message>
    <message>
        <source>Not work</source>
        <translation>Non è lavoro</translation>
    </message>
</context>
<context>
    <name>wl::Asks</name>
    <message>
        <source>%1 call</source>
        <translation>Chiamata %1</translation>
    </message>
    <message>
        <source>Call with %1</source>
        <translation>Chiamata con %1</translation>
    </message>
</context>
<context>
    <name>wl::AwayCard</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes, count it</source>
        <translation>Sì, contalo</translation>
    </message>
    <message>
        <source>You were away %1</source>
        <translation>Sei stato assente %1</translation>
    </message>
    <message>
        <source>%1 – %2, during %3. Count this time?</source>
        <translation>%1 – %2, durante %3. Contare questo tempo?</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>questo progetto</translation>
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
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Taking one</source>
        <translation>La faccio</translation>
    </message>
</context>
<context>
    <name>wl::BudgetAlerts</name>
    <message>
        <source>%1 is over its %2 days</source>
        <translation>%1 ha superato i suoi %2 giorni</translation>
    </message>
    <message>
        <source>You&apos;ve now worked %1 days on it. Time to talk to the client, or to wrap up.</source>
        <translation>Ci hai già lavorato %1 giorni. È il momento di parlarne con il cliente, o di chiudere.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 days</source>
        <translation>%1: %2 di %3 giorni</translation>
    </message>
    <message>
        <source>That&apos;s 80% of the days agreed. Good moment to check how much is left to do.</source>
        <translation>Sei all&apos;80% dei giorni concordati. Buon momento per vedere quanto resta da fare.</translation>
    </message>
    <message>
        <source>Open Worklark to see where the time went.</source>
        <translation>Apri Worklark per vedere dove è andato il tempo.</translation>
    </message>
    <message>
        <source>%1 is over budget</source>
        <translation>%1 ha superato il budget</translation>
    </message>
    <message>
        <source>%1 is at 80% of its budget</source>
        <translation>%1 è all&apos;80% del budget</translation>
    </message>
</context>
<context>
    <name>wl::BugReportSheet</name>
    <message>
        <source>Report a bug</source>
        <translation>Segnala un bug</translation>
    </message>
    <message>
        <source>Tell what happened; Worklark adds the version and your system so you don&apos;t have to.</source>
        <translation>Racconta cosa è successo; Worklark aggiunge la versione e il sistema per te.</translation>
    </message>
    <message>
        <source>What happened?</source>
        <translation>Cosa è successo?</translation>
    </message>
    <message>
        <source>What did you expect instead? (optional)</source>
        <translation>Cosa ti aspettavi invece? (facoltativo)</translation>
    </message>
    <message>
        <source>Attach Worklark&apos;s log of what it saw in your apps</source>
        <translation>Allega il registro di ciò che Worklark ha visto nelle tue app</translation>
    </message>
    <message>
        <source>Attach the latest crash report (%1)</source>
        <translation>Allega l&apos;ultimo rapporto di arresto anomalo (%1)</translation>
    </message>
    <message>
        <source>Your email, if you&apos;d like a reply (optional)</source>
        <translation>La tua email, se vuoi una risposta (facoltativo)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Sent. Thank you!</source>
        <translation>Inviato. Grazie!</translation>
    </message>
    <message>
        <source>Couldn&apos;t send it just now. The report is copied, so you can paste it into an email to %1.</source>
        <translation>Impossibile inviarlo ora. Il rapporto è stato copiato: puoi incollarlo in un&apos;email a %1.</translation>
    </message>
</context>
<context>
    <name>wl::CalendarView</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Go to this month</source>
        <translation>Vai a questo mese</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
</context>
<context>
    <name>wl::CalendarWatcher</name>
    <message>
        <source>Calendar event</source>
        <translation>Evento del calendario</translation>
    </message>
</context>
<context>
    <name>wl::Celebration</name>
    <message>
        <source>Let&apos;s go</source>
        <translation>Si parte</translation>
    </message>
</context>
<context>
    <name>wl::ClientView</name>
    <message>
        <source>Delete client</source>
        <translation>Elimina cliente</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nome del cliente</translation>
    </message>
    <message>
        <source>Name of the person you work with</source>
        <translation>Nome della persona con cui lavori</translation>
    </message>
    <message>
        <source>For invoices and summaries</source>
        <translation>Per fatture e riepiloghi</translation>
    </message>
    <message>
        <source>Address, VAT number, anything useful</source>
        <translation>Indirizzo, partita IVA, qualsiasi cosa utile</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Usual rate</source>
        <translation>Tariffa abituale</translation>
    </message>
    <message>
        <source>Per hour</source>
        <translation>All&apos;ora</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Al giorno</translation>
    </message>
    <message>
        <source>/ hour</source>
        <translation>/ ora</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tariffa</translation>
    </message>
    <message>
        <source>/ day</source>
        <translation>/ giorno</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Giornata lavorativa</translation>
    </message>
    <message>
        <source>Projects for %1 use it unless they have their own.</source>
        <translation>I progetti di %1 la usano, se non ne hanno una propria.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>No projects yet. Link one from its page: the Add client button under its name.</source>
        <translation>Ancora nessun progetto. Collegane uno dalla sua pagina: pulsante Aggiungi cliente sotto il nome.</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviati</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Eliminare “%1”?</translation>
    </message>
    <message>
        <source>Its projects and their hours stay; they just won&apos;t have a client.</source>
        <translation>I suoi progetti e le loro ore restano; semplicemente non avranno un cliente.</translation>
    </message>
    <message>
        <source>All clients</source>
        <translation>Tutti i clienti</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Edit Logo…</source>
        <translation>Modifica logo…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Rimuovi logo</translation>
    </message>
    <message>
        <source>Delete client…</source>
        <translation>Elimina cliente…</translation>
    </message>
</context>
<context>
    <name>wl::ClientsView</name>
    <message>
        <source>Clients</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 progetto</translation>
    </message>
    <message>
        <source>No clients yet</source>
        <translation>Ancora nessun cliente</translation>
    </message>
    <message>
        <source>Add the people and companies you work for. Link projects to them, give them a rate once, and see over the months and years what each one brings in.</source>
        <translation>Aggiungi le persone e le aziende per cui lavori. Collega loro i progetti, imposta una tariffa una volta sola e guarda nei mesi e negli anni quanto rende ciascuno.</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nuovo cliente</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n progetto</numerusform>
            <numerusform>%n progetti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::DataFileAlerts</name>
    <message>
        <source>Worklark couldn&apos;t read its data</source>
        <translation>Worklark non è riuscito a leggere i suoi dati</translation>
    </message>
    <message>
        <source>Nothing was deleted: the old file is kept at %1.</source>
        <translation>Non è stato eliminato nulla: il vecchio file è conservato in %1.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t save your data</source>
        <translation>Worklark non è riuscito a salvare i tuoi dati</translation>
    </message>
    <message>
        <source>%1 (%2). Worklark keeps your changes while it runs and tries again with every change.</source>
        <translation>%1 (%2). Worklark conserva le modifiche finché è in esecuzione e riprova a ogni modifica.</translation>
    </message>
</context>
<context>
    <name>wl::DayDetail</name>
    <message>
        <source>%1 worked · 1 project</source>
        <translation>%1 di lavoro · 1 progetto</translation>
    </message>
    <message>
        <source>Nothing counted on %1.</source>
        <translation>Niente contato il %1.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message numerus="yes">
        <source>%1 worked · %n projects</source>
        <translation>
            <numerusform>%1 di lavoro · %n progetto</numerusform>
            <numerusform>%1 di lavoro · %n progetti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::DayStrip</name>
    <message>
        <source>Nothing counted yet today</source>
        <translation>Ancora niente contato oggi</translation>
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
        <translation>Non ancora su un progetto</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>%1 – %2 · %3</source>
        <translation>%1 – %2 · %3</translation>
    </message>
    <message>
        <source>Forgot to say which project? Add the time here.</source>
        <translation>Hai dimenticato di indicare il progetto? Aggiungi il tempo qui.</translation>
    </message>
    <message>
        <source>Everything you did yesterday is on a project.</source>
        <translation>Tutto ciò che hai fatto ieri è su un progetto.</translation>
    </message>
    <message>
        <source>Everything you did today is on a project.</source>
        <translation>Tutto ciò che hai fatto oggi è su un progetto.</translation>
    </message>
</context>
<context>
    <name>wl::ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valori separati da virgola (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>Export: summary as PDF, spreadsheet or text</source>
        <translation>Esporta: riepilogo come PDF, foglio di calcolo o testo</translation>
    </message>
    <message>
        <source>Export as a spreadsheet</source>
        <translation>Esporta come foglio di calcolo</translation>
    </message>
    <message>
        <source>Summary as PDF…</source>
        <translation>Riepilogo in PDF…</translation>
    </message>
    <message>
        <source>Spreadsheet (CSV)…</source>
        <translation>Foglio di calcolo (CSV)…</translation>
    </message>
    <message>
        <source>Copy summary</source>
        <translation>Copia riepilogo</translation>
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
        <translation>Riepilogo del mattino</translation>
    </message>
    <message>
        <source>Each morning, how long you were at your computer yesterday.</source>
        <translation>Ogni mattina, quanto tempo sei stato al computer il giorno prima.</translation>
    </message>
    <message>
        <source>Break reminder</source>
        <translation>Promemoria pausa</translation>
    </message>
    <message>
        <source>A gentle nudge after two hours at your computer.</source>
        <translation>Un leggero promemoria dopo due ore al computer.</translation>
    </message>
    <message>
        <source>Focus timer</source>
        <translation>Timer di concentrazione</translation>
    </message>
    <message>
        <source>Work in rounds with short breaks in between.</source>
        <translation>Lavora a sessioni con brevi pause nel mezzo.</translation>
    </message>
    <message>
        <source>Helper apps</source>
        <translation>App di supporto</translation>
    </message>
    <message>
        <source>The file manager counts too, as do Firefox or Claude once you add them, and Worklark checks you&apos;re still working.</source>
        <translation>Anche il file manager conta, come Firefox o Claude una volta aggiunti, e Worklark verifica che tu stia ancora lavorando.</translation>
    </message>
    <message>
        <source>Calls and meetings</source>
        <translation>Chiamate e riunioni</translation>
    </message>
    <message>
        <source>In Zoom, Teams or Meet, a small card asks which project.</source>
        <translation>In Zoom, Teams o Meet, una piccola scheda chiede per quale progetto.</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Track hours together, with up to five people.</source>
        <translation>Registrate le ore insieme, fino a cinque persone.</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Consiglia Worklark</translation>
    </message>
    <message>
        <source>Friends get 10% off, and you earn credit.</source>
        <translation>Gli amici hanno il 10% di sconto e tu guadagni credito.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>wl::FinderChip</name>
    <message>
        <source>Always counts</source>
        <translation>Conta sempre</translation>
    </message>
    <message>
        <source>Finding and moving files is part of the work, so the file manager counts on every project</source>
        <translation>Trovare e spostare file fa parte del lavoro, quindi il file manager conta su ogni progetto</translation>
    </message>
</context>
<context>
    <name>wl::FinishSheet</name>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>You worked **%1** on it</source>
        <translation>Ci hai lavorato **%1**</translation>
    </message>
    <message>
        <source>, between %1 and %2</source>
        <translation>, tra il %1 e il %2</translation>
    </message>
    <message>
        <source>You finished in **%1**, right on the %2 you planned.</source>
        <translation>Hai finito in **%1**, esattamente i %2 previsti.</translation>
    </message>
    <message>
        <source>You finished in **%1**, right on the %2 agreed.</source>
        <translation>Hai finito in **%1**, esattamente i %2 concordati.</translation>
    </message>
    <message>
        <source>You finished in **%1** instead of the %2 you planned, so each day earned **%3** instead of %4.</source>
        <translation>Hai finito in **%1** invece dei %2 previsti, quindi ogni giorno ha reso **%3** invece di %4.</translation>
    </message>
    <message>
        <source>It took **%1** instead of the %2 you planned, so each day earned **%3** instead of %4.</source>
        <translation>Ci sono voluti **%1** invece dei %2 previsti, quindi ogni giorno ha reso **%3** invece di %4.</translation>
    </message>
    <message>
        <source>You finished in **%1** instead of the %2 agreed. Billing the agreed days, each day worked earned **%3**.</source>
        <translation>Hai finito in **%1** invece dei %2 concordati. Fatturando i giorni concordati, ogni giorno lavorato ha reso **%3**.</translation>
    </message>
    <message>
        <source>It took **%1** instead of the %2 agreed. Those extra %3 are worth **%4** at your day rate, so it may be worth billing them.</source>
        <translation>Ci sono voluti **%1** invece dei %2 concordati. Quei %3 in più valgono **%4** alla tua tariffa giornaliera: potrebbe valere la pena fatturarli.</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Lavorato</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Compenso fisso</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Earned per day</source>
        <translation>Reso al giorno</translation>
    </message>
    <message>
        <source>Day rate</source>
        <translation>Tariffa giornaliera</translation>
    </message>
    <message>
        <source>Agreed</source>
        <translation>Concordato</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tariffa</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / ora</translation>
    </message>
    <message>
        <source>Earned per hour</source>
        <translation>Reso all&apos;ora</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Dal – al</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Finito!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Ben fatto!</translation>
    </message>
    <message>
        <source>%1 is finished.</source>
        <translation>%1 è finito.</translation>
    </message>
    <message>
        <source>Keep it open</source>
        <translation>Tienilo aperto</translation>
    </message>
    <message>
        <source>Undo: the project goes back to your open projects</source>
        <translation>Annulla: il progetto torna tra i tuoi progetti aperti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fasi</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>wl::Focus</name>
    <message>
        <source>Time for a longer break</source>
        <translation>È ora di una pausa più lunga</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>È ora di una pausa</translation>
    </message>
    <message>
        <source>Break&apos;s over</source>
        <translation>La pausa è finita</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes. Stand up, look away from the screen.</source>
        <translation>
            <numerusform>%n minuto. Alzati, distogli lo sguardo dallo schermo.</numerusform>
            <numerusform>%n minuti. Alzati, distogli lo sguardo dallo schermo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Click to start the next %n minutes.</source>
        <translation>
            <numerusform>Fai clic per avviare %n minuto in più.</numerusform>
            <numerusform>Fai clic per avviare i prossimi %n minuti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::FocusLine</name>
    <message>
        <source>Break&apos;s over</source>
        <translation>La pausa è finita</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Concentrazione %1 min</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Take your break now</source>
        <translation>Fai la pausa ora</translation>
    </message>
    <message>
        <source>Stop the focus timer</source>
        <translation>Ferma il timer di concentrazione</translation>
    </message>
    <message>
        <source>Skip the break</source>
        <translation>Salta la pausa</translation>
    </message>
    <message numerus="yes">
        <source>Focus for %n minutes, then take a break</source>
        <translation>
            <numerusform>Concentrati per %n minuto, poi fai una pausa</numerusform>
            <numerusform>Concentrati per %n minuti, poi fai una pausa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::FoldButton</name>
    <message>
        <source>Fold</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>Espandi</translation>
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
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Benvenuto in Worklark</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Come ti chiami?</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Moving from another computer? Restore a backup…</source>
        <translation>Arrivi da un altro computer? Ripristina un backup…</translation>
    </message>
    <message>
        <source>A few things Worklark does</source>
        <translation>Alcune cose che fa Worklark</translation>
    </message>
    <message>
        <source>You can change all of this later in Settings.</source>
        <translation>Puoi cambiare tutto questo più tardi nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Now go and do some good work.</source>
        <translation>Ora vai e fai un buon lavoro.</translation>
    </message>
</context>
<context>
    <name>wl::GroupIconPicker</name>
    <message>
        <source>Choose Image…</source>
        <translation>Scegli immagine…</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Choose an image for %1</source>
        <translation>Scegli un&apos;immagine per %1</translation>
    </message>
</context>
<context>
    <name>wl::GroupView</name>
    <message>
        <source>Archived</source>
        <translation>Archiviati</translation>
    </message>
    <message>
        <source>%1 %2, across 1 project</source>
        <translation>%1 %2, su 1 progetto</translation>
    </message>
    <message>
        <source>Change the icon</source>
        <translation>Cambia l&apos;icona</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome del gruppo</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>No projects yet. New projects here start at this group&apos;s rate.</source>
        <translation>Ancora nessun progetto. I nuovi progetti creati qui partono con la tariffa di questo gruppo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, across %n projects</source>
        <translation>
            <numerusform>%1 %2, su %n progetto</numerusform>
            <numerusform>%1 %2, su %n progetti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::GroupsPage</name>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 progetto</translation>
    </message>
    <message>
        <source>No groups yet</source>
        <translation>Ancora nessun gruppo</translation>
    </message>
    <message>
        <source>Groups keep related projects together, like a channel you keep making videos for. Projects for a client are already together under Clients.</source>
        <translation>I gruppi tengono insieme progetti correlati, come un canale per cui continui a fare video. I progetti di un cliente sono già raccolti sotto Clienti.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n progetto</numerusform>
            <numerusform>%n progetti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::HeadlineNumber</name>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Denaro</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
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
        <translation>1 lavoro</translation>
    </message>
    <message>
        <source>Your jobs take about as long as you sell them (%1).</source>
        <translation>I tuoi lavori durano più o meno quanto li vendi (%1).</translation>
    </message>
    <message>
        <source>On average your jobs take %1% longer than sold (%2). Worth adding to your next quote.</source>
        <translation>In media i tuoi lavori richiedono il %1% di tempo in più del venduto (%2). Da considerare nel prossimo preventivo.</translation>
    </message>
    <message>
        <source>On average your jobs take %1% less time than sold (%2).</source>
        <translation>In media i tuoi lavori richiedono il %1% di tempo in meno del venduto (%2).</translation>
    </message>
    <message>
        <source>How long jobs really take</source>
        <translation>Quanto durano davvero i lavori</translation>
    </message>
    <message>
        <source>%1 sold</source>
        <translation>%1 venduti</translation>
    </message>
    <message>
        <source>%1 real</source>
        <translation>%1 reali</translation>
    </message>
    <message numerus="yes">
        <source>%n jobs</source>
        <translation>
            <numerusform>%n lavoro</numerusform>
            <numerusform>%n lavori</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::Loading</name>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>wl::LogoButton</name>
    <message>
        <source>Move, zoom, change or remove the logo</source>
        <translation>Sposta, ingrandisci, cambia o rimuovi il logo</translation>
    </message>
    <message>
        <source>Add a logo: click, or drop an image here</source>
        <translation>Aggiungi un logo: fai clic o trascina qui un&apos;immagine</translation>
    </message>
    <message>
        <source>Edit the logo</source>
        <translation>Modifica il logo</translation>
    </message>
    <message>
        <source>Add a logo</source>
        <translation>Aggiungi un logo</translation>
    </message>
    <message>
        <source>Choose a logo for %1</source>
        <translation>Scegli un logo per %1</translation>
    </message>
    <message>
        <source>Edit Logo…</source>
        <translation>Modifica logo…</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Scegli logo…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Rimuovi logo</translation>
    </message>
</context>
<context>
    <name>wl::LogoEditor</name>
    <message>
        <source>No logo</source>
        <translation>Nessun logo</translation>
    </message>
    <message>
        <source>Logo for %1</source>
        <translation>Logo di %1</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Scegli immagine…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Rimuovi logo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Drag to move it, slide or pinch to zoom.</source>
        <translation>Trascina per spostarlo, scorri o pizzica per ingrandire.</translation>
    </message>
    <message>
        <source>Choose a logo for %1</source>
        <translation>Scegli un logo per %1</translation>
    </message>
</context>
<context>
    <name>wl::MainWindow</name>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviati</translation>
    </message>
    <message>
        <source>Worklark</source>
        <translation>Worklark</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Esci da Worklark</translation>
    </message>
    <message>
        <source>&amp;Worklark</source>
        <translation>&amp;Worklark</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Benvenuto in Worklark</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
</context>
<context>
    <name>wl::MainWindowSheets</name>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>New in Worklark</source>
        <translation>Novità di Worklark</translation>
    </message>
    <message>
        <source>Plus a few things you might have missed.</source>
        <translation>E qualche novità che potresti esserti perso.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Join %1?</source>
        <translation>Entrare in %1?</translation>
    </message>
    <message>
        <source>%1 invited you.</source>
        <translation>%1 ti ha invitato.</translation>
    </message>
    <message>
        <source>Everyone in it sees your name and email. Its leaders see the hours you track on its projects.</source>
        <translation>Tutti i suoi membri vedono il tuo nome e la tua email. I suoi responsabili vedono le ore che registri sui suoi progetti.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>wl::MenuBarExtra</name>
    <message>
        <source>Open Worklark</source>
        <translation>Apri Worklark</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Esci da Worklark</translation>
    </message>
</context>
<context>
    <name>wl::MenuView</name>
    <message>
        <source>Switch to</source>
        <translation>Passa a</translation>
    </message>
    <message>
        <source>Start on</source>
        <translation>Inizia su</translation>
    </message>
    <message>
        <source>Other project…</source>
        <translation>Altro progetto…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Apri Worklark</translation>
    </message>
    <message>
        <source>Add time: a call, a meeting</source>
        <translation>Aggiungi tempo: una chiamata, una riunione</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Ottieni aiuto</translation>
    </message>
    <message>
        <source>Email support…</source>
        <translation>Scrivi all&apos;assistenza…</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Aiuto con Worklark</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina di aiuto</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Esci da Worklark</translation>
    </message>
</context>
<context>
    <name>wl::MonthlyChart</name>
    <message>
        <source>Per month</source>
        <translation>Al mese</translation>
    </message>
    <message>
        <source>Best: %1 · %2</source>
        <translation>Migliore: %1 · %2</translation>
    </message>
    <message>
        <source>Average: %1 a month</source>
        <translation>Media: %1 al mese</translation>
    </message>
</context>
<context>
    <name>wl::MoreInfo</name>
    <message>
        <source>More info</source>
        <translation>Altre info</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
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
        <translation>Progetto sbagliato?</translation>
    </message>
</context>
<context>
    <name>wl::NowCard</name>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>Starts when you open a project&apos;s work app</source>
        <translation>Parte quando apri un&apos;app di lavoro di un progetto</translation>
    </message>
    <message>
        <source>Give a project its work apps to begin</source>
        <translation>Assegna a un progetto le sue app di lavoro per iniziare</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Nessun conteggio</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop this project</source>
        <translation>Ferma questo progetto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Start…</source>
        <translation>Avvia…</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 oggi</translation>
    </message>
</context>
<context>
    <name>wl::OverviewView</name>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>No time counted %1 yet. Open one of your work apps and Worklark asks which project to start.</source>
        <translation>Ancora nessun tempo contato %1. Apri una delle tue app di lavoro e Worklark ti chiederà quale progetto avviare.</translation>
    </message>
    <message>
        <source>Only the latest day</source>
        <translation>Solo l&apos;ultimo giorno</translation>
    </message>
    <message>
        <source>Earlier days</source>
        <translation>Giorni precedenti</translation>
    </message>
    <message>
        <source>Projects %1</source>
        <translation>Progetti %1</translation>
    </message>
</context>
<context>
    <name>wl::Palette</name>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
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
        <translation>Compenso</translation>
    </message>
    <message>
        <source>Use own rate</source>
        <translation>Usa una tariffa propria</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Tariffa oraria</translation>
    </message>
    <message>
        <source>/ hour</source>
        <translation>/ ora</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Giornata lavorativa</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Day rate</source>
        <translation>Tariffa giornaliera</translation>
    </message>
    <message>
        <source>/ day</source>
        <translation>/ giorno</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Using %1&apos;s rate</source>
        <translation>Tariffa di %1 in uso</translation>
    </message>
    <message>
        <source>Days agreed</source>
        <translation>Giorni concordati</translation>
    </message>
    <message>
        <source>Empty means no limit</source>
        <translation>Vuoto significa nessun limite</translation>
    </message>
    <message>
        <source>Days planned</source>
        <translation>Giorni previsti</translation>
    </message>
    <message>
        <source>Use %1&apos;s rate</source>
        <translation>Usa la tariffa di %1</translation>
    </message>
</context>
<context>
    <name>wl::PeriodMenu</name>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
</context>
<context>
    <name>wl::PeriodTile</name>
    <message>
        <source>Choose the period</source>
        <translation>Scegli il periodo</translation>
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
        <translation>Previsti</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Working on this now</source>
        <translation>In lavorazione ora</translation>
    </message>
    <message>
        <source>Work on this now</source>
        <translation>Lavora su questa ora</translation>
    </message>
    <message>
        <source>No apps yet. Add the apps this part is done in, or pick it by hand when you start on it. The project&apos;s own apps stay as they are.</source>
        <translation>Ancora nessuna app. Aggiungi le app con cui si fa questa parte, oppure sceglila a mano quando inizi. Le app del progetto restano invariate.</translation>
    </message>
    <message>
        <source>Using one of these moves %1 into %2.</source>
        <translation>Usarne una sposta %1 in %2.</translation>
    </message>
    <message>
        <source>the project</source>
        <translation>il progetto</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Aggiungi app</translation>
    </message>
    <message>
        <source>Remove %1 from %2</source>
        <translation>Rimuovi %1 da %2</translation>
    </message>
    <message>
        <source>%1 sites:</source>
        <translation>Siti di %1:</translation>
    </message>
    <message>
        <source>like example.com</source>
        <translation>ad es. example.com</translation>
    </message>
    <message>
        <source>Add a site</source>
        <translation>Aggiungi un sito</translation>
    </message>
    <message>
        <source>Sub-phases:</source>
        <translation>Sottofasi:</translation>
    </message>
    <message>
        <source>Smaller parts, like Storyboarding or Colour grading:</source>
        <translation>Parti più piccole, come Storyboard o Color grading:</translation>
    </message>
    <message>
        <source>Add sub-phase</source>
        <translation>Aggiungi sottofase</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Rimuovi da questo progetto</translation>
    </message>
    <message>
        <source>New part of %1</source>
        <translation>Nuova parte di %1</translation>
    </message>
</context>
<context>
    <name>wl::PhasePicker</name>
    <message>
        <source>Not in a phase</source>
        <translation>Fuori fase</translation>
    </message>
</context>
<context>
    <name>wl::PhaseQuestion</name>
    <message>
        <source>Which phase was this %1?</source>
        <translation>A quale fase apparteneva questo %1?</translation>
    </message>
    <message>
        <source>Filed under %1</source>
        <translation>Assegnato a %1</translation>
    </message>
</context>
<context>
    <name>wl::PhaseSwitcher</name>
    <message>
        <source>Which phase?</source>
        <translation>Quale fase?</translation>
    </message>
    <message>
        <source>Which part of %1 you&apos;re working on</source>
        <translation>Su quale parte di %1 stai lavorando</translation>
    </message>
    <message>
        <source>Worklark can&apos;t tell from the apps which part of %1 this is</source>
        <translation>Worklark non riesce a capire dalle app su quale parte di %1 sei</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Which phase is this?</source>
        <translation>Quale fase è questa?</translation>
    </message>
</context>
<context>
    <name>wl::PhasesCard</name>
    <message>
        <source>For productions with several parts, like pre-production, the shoot and the edit. Worklark sorts your time into each part by the apps you use, so afterwards you see what each part took. Most projects don&apos;t need this.</source>
        <translation>Per produzioni in più parti, come pre-produzione, riprese e montaggio. Worklark suddivide il tuo tempo tra le parti in base alle app che usi, così poi vedi quanto ha richiesto ciascuna. Alla maggior parte dei progetti non serve.</translation>
    </message>
    <message>
        <source>Turn on with a template…</source>
        <translation>Attiva con un modello…</translation>
    </message>
    <message>
        <source>Your phases</source>
        <translation>Le tue fasi</translation>
    </message>
    <message>
        <source>New phase…</source>
        <translation>Nuova fase…</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fasi</translation>
    </message>
    <message>
        <source>Add phase</source>
        <translation>Aggiungi fase</translation>
    </message>
    <message>
        <source>From a template…</source>
        <translation>Da un modello…</translation>
    </message>
    <message>
        <source>Turn off phases for this project</source>
        <translation>Disattiva le fasi per questo progetto</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Work on this now</source>
        <translation>Lavora su questa ora</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Rimuovi da questo progetto</translation>
    </message>
    <message>
        <source>Time in apps none of the phases has. Click a session in Recent work to give it a phase.</source>
        <translation>Tempo in app che nessuna fase ha. Fai clic su una sessione in Lavoro recente per assegnarle una fase.</translation>
    </message>
    <message>
        <source>Not in a phase</source>
        <translation>Fuori fase</translation>
    </message>
    <message>
        <source>New phase</source>
        <translation>Nuova fase</translation>
    </message>
</context>
<context>
    <name>wl::PhoneCallsRow</name>
    <message>
        <source>More about phone calls</source>
        <translation>Altro sulle telefonate</translation>
    </message>
    <message>
        <source>Latest call that reached this computer: %1.</source>
        <translation>Ultima chiamata arrivata su questo computer: %1.</translation>
    </message>
    <message>
        <source>No calls have reached this computer since you turned this on.</source>
        <translation>Nessuna chiamata è arrivata su questo computer da quando l&apos;hai attivato.</translation>
    </message>
    <message>
        <source>Calls on your Android phone reach this computer through KDE Connect, while both run and are paired. KDE Connect tells when a call rings, not when it ends: a call ends when you&apos;re back at this computer. For a call that has to be counted, use Add time in the tray menu and pick Phone call. Calls shorter than a minute, or that come in more than an hour after they ended, aren&apos;t asked about.</source>
        <translation>Le chiamate del tuo telefono Android arrivano su questo computer tramite KDE Connect, mentre entrambi sono attivi e associati. KDE Connect segnala quando una chiamata squilla, non quando finisce: una chiamata finisce quando torni a questo computer. Per una chiamata da contare, usa Aggiungi tempo nel menu dell&apos;area di notifica e scegli Telefonata. Per le chiamate più brevi di un minuto, o che arrivano più di un&apos;ora dopo la fine, non viene fatta alcuna domanda.</translation>
    </message>
    <message>
        <source>**What Worklark reads:** from each call only when it rang, was answered or was missed, the number and the name your phone shares. Never what was said, your messages, photos, mail or files. The calls of the last day are kept in Worklark&apos;s own data folder, and nothing leaves this computer.</source>
        <translation>**Cosa legge Worklark:** di ogni chiamata solo quando ha squillato, è stata accettata o persa, il numero e il nome che il telefono condivide. Mai ciò che è stato detto, i tuoi messaggi, foto, email o file. Le chiamate dell&apos;ultimo giorno restano nella cartella dati di Worklark, e nulla lascia questo computer.</translation>
    </message>
    <message>
        <source>GSConnect runs, but it tells other programs nothing about calls, so none can be asked about. KDE Connect does: install it (the kdeconnect package) in place of GSConnect and pair your phone with it.</source>
        <translation>GSConnect è attivo, ma non comunica le chiamate ad altri programmi, quindi non si può chiedere di nessuna. KDE Connect lo fa: installalo (il pacchetto kdeconnect) al posto di GSConnect e associa il telefono.</translation>
    </message>
    <message>
        <source>KDE Connect isn&apos;t running, so no calls on your phone can be asked about. Install KDE Connect (the kdeconnect package) and the KDE Connect app on your Android phone, then pair the two.</source>
        <translation>KDE Connect non è attivo, quindi non si può chiedere di nessuna chiamata del telefono. Installa KDE Connect (il pacchetto kdeconnect) e l&apos;app KDE Connect sul tuo telefono Android, poi associali.</translation>
    </message>
    <message>
        <source>KDE Connect runs, but no phone is paired with it. Pair your phone in KDE Connect&apos;s settings.</source>
        <translation>KDE Connect è attivo, ma nessun telefono è associato. Associa il telefono nelle impostazioni di KDE Connect.</translation>
    </message>
</context>
<context>
    <name>wl::ProfilePhotoArea</name>
    <message>
        <source>Choose a photo of yourself</source>
        <translation>Scegli una tua foto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Drag the photo to place it</source>
        <translation>Trascina la foto per posizionarla</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>Rimuovi foto</translation>
    </message>
    <message>
        <source>Change the photo</source>
        <translation>Cambia la foto</translation>
    </message>
    <message>
        <source>Add a photo</source>
        <translation>Aggiungi una foto</translation>
    </message>
    <message>
        <source>Choose another photo</source>
        <translation>Scegli un&apos;altra foto</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Aggiungi foto</translation>
    </message>
</context>
<context>
    <name>wl::ProfileSheet</name>
    <message>
        <source>Your profile</source>
        <translation>Il tuo profilo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Your full name</source>
        <translation>Il tuo nome completo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Your teams see your name and photo. Nothing else about you.</source>
        <translation>I tuoi team vedono il tuo nome e la tua foto. Nient&apos;altro su di te.</translation>
    </message>
    <message>
        <source>Your name and photo stay on this computer.</source>
        <translation>Il tuo nome e la tua foto restano su questo computer.</translation>
    </message>
    <message>
        <source>Sign in to share your name and photo with your teams…</source>
        <translation>Accedi per condividere nome e foto con i tuoi team…</translation>
    </message>
</context>
<context>
    <name>wl::ProjectChooser</name>
    <message>
        <source>Choose a project</source>
        <translation>Scegli un progetto</translation>
    </message>
</context>
<context>
    <name>wl::ProjectList</name>
    <message>
        <source>Search projects, clients or groups</source>
        <translation>Cerca progetti, clienti o gruppi</translation>
    </message>
    <message>
        <source>Show one client or group</source>
        <translation>Mostra un cliente o un gruppo</translation>
    </message>
    <message>
        <source>Show all projects</source>
        <translation>Mostra tutti i progetti</translation>
    </message>
    <message>
        <source>All projects</source>
        <translation>Tutti i progetti</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>More projects</source>
        <translation>Altri progetti</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Nessun cliente</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>No open projects here</source>
        <translation>Nessun progetto aperto qui</translation>
    </message>
    <message>
        <source>No project called “%1”</source>
        <translation>Nessun progetto chiamato “%1”</translation>
    </message>
</context>
<context>
    <name>wl::ProjectMenu</name>
    <message>
        <source>Delete project…</source>
        <translation>Elimina progetto…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Rinomina progetto</translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation>Sposta nel gruppo</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Nessun gruppo</translation>
    </message>
    <message>
        <source>New group…</source>
        <translation>Nuovo gruppo…</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Ripristina dall&apos;archivio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivia</translation>
    </message>
    <message>
        <source>Shared by %1</source>
        <translation>Condiviso da %1</translation>
    </message>
    <message>
        <source>Share with team</source>
        <translation>Condividi con il team</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Non condiviso</translation>
    </message>
</context>
<context>
    <name>wl::ProjectView</name>
    <message>
        <source>Opening one of these asks whether to start %1.</source>
        <translation>Aprirne una chiede se avviare %1.</translation>
    </message>
    <message>
        <source>Counted only while %1 is running. Click a browser to choose which websites count.</source>
        <translation>Contate solo mentre %1 è in corso. Fai clic su un browser per scegliere quali siti web contano.</translation>
    </message>
    <message>
        <source>Recent work</source>
        <translation>Lavoro recente</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviato</translation>
    </message>
    <message>
        <source>Its hours are kept. It won&apos;t ask to start when its apps open.</source>
        <translation>Le sue ore restano. Non chiederà di avviarsi quando si aprono le sue app.</translation>
    </message>
    <message>
        <source>See summary</source>
        <translation>Vedi riepilogo</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Ripristina dall&apos;archivio</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <source>The client this work is for</source>
        <translation>Il cliente per cui è questo lavoro</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Compenso</translation>
    </message>
    <message>
        <source>Work apps</source>
        <translation>App di lavoro</translation>
    </message>
    <message>
        <source>Helper apps</source>
        <translation>App di supporto</translation>
    </message>
    <message>
        <source>Recognised as</source>
        <translation>Riconosciuto come</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fasi</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Add client</source>
        <translation>Aggiungi cliente</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Aggiungi app</translation>
    </message>
    <message>
        <source>When one of these is open in a work app, Worklark knows it&apos;s this project and doesn&apos;t ask. Remove one it got wrong.</source>
        <translation>Quando uno di questi è aperto in un&apos;app di lavoro, Worklark sa che è questo progetto e non chiede. Rimuovi quello riconosciuto per errore.</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Dimentica %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Finish project</source>
        <translation>Concludi progetto</translation>
    </message>
    <message>
        <source>Mark this project as done and see how it went</source>
        <translation>Segna questo progetto come finito e guarda com&apos;è andato</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stop this project</source>
        <translation>Ferma questo progetto</translation>
    </message>
    <message>
        <source>Start counting this project now</source>
        <translation>Inizia a contare questo progetto ora</translation>
    </message>
    <message>
        <source>Delete project and its hours</source>
        <translation>Elimina il progetto e le sue ore</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nuovo cliente</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Nessun cliente</translation>
    </message>
    <message>
        <source>New client…</source>
        <translation>Nuovo cliente…</translation>
    </message>
</context>
<context>
    <name>wl::ProjectsPage</name>
    <message>
        <source>Archived</source>
        <translation>Archiviati</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Nothing archived</source>
        <translation>Niente in archivio</translation>
    </message>
    <message>
        <source>No projects in progress</source>
        <translation>Nessun progetto in corso</translation>
    </message>
    <message>
        <source>Finished projects go here with their hours. Archive one from its menu, or drag it onto Archived in the sidebar.</source>
        <translation>I progetti finiti vengono qui con le loro ore. Archiviane uno dal suo menu, o trascinalo su Archiviati nella barra laterale.</translation>
    </message>
    <message>
        <source>Start one with New project at the bottom of the sidebar.</source>
        <translation>Creane uno con Nuovo progetto in fondo alla barra laterale.</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
</context>
<context>
    <name>wl::QuestionCard</name>
    <message>
        <source>%1 is open</source>
        <translation>%1 è aperto</translation>
    </message>
    <message>
        <source>What are you working on?</source>
        <translation>A cosa stai lavorando?</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 oggi</translation>
    </message>
    <message>
        <source>Another project</source>
        <translation>Un altro progetto</translation>
    </message>
    <message>
        <source>Or start something new</source>
        <translation>Oppure inizia qualcosa di nuovo</translation>
    </message>
    <message>
        <source>New project name</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Nessun gruppo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Apri Worklark</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>wl::QuickAdd</name>
    <message>
        <source>Add time</source>
        <translation>Aggiungi tempo</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Torna al menu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>wl::RecapCard</name>
    <message>
        <source>Only time you&apos;re using your computer counts. Closing the lid or stepping away stops it.</source>
        <translation>Conta solo il tempo in cui usi il computer. Chiudere il coperchio o allontanarti lo ferma.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Altre info</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
</context>
<context>
    <name>wl::RecommendButton</name>
    <message>
        <source>Recommend Worklark</source>
        <translation>Consiglia Worklark</translation>
    </message>
</context>
<context>
    <name>wl::RecommendPopover</name>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>Email…</translation>
    </message>
    <message>
        <source>So far: %1 from 1 friend.</source>
        <translation>Finora: %1 da 1 amico.</translation>
    </message>
    <message>
        <source>So far: %1 from %2 friends.</source>
        <translation>Finora: %1 da %2 amici.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Altre info</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Consiglia Worklark</translation>
    </message>
    <message>
        <source>Friends get 10% off. You get €2.50 for each one who buys.</source>
        <translation>Gli amici hanno il 10% di sconto. Tu ricevi 2,50 € per ognuno che acquista.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Condividi…</translation>
    </message>
    <message>
        <source>Your credit adds up and is paid out by bank transfer once it reaches €25. You ask for the payout on your account page.</source>
        <translation>Il tuo credito si accumula e viene pagato con bonifico quando raggiunge 25 €. Richiedi il pagamento dalla pagina del tuo account.</translation>
    </message>
    <message>
        <source>See your earnings</source>
        <translation>Vedi i tuoi guadagni</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
</context>
<context>
    <name>wl::RemoveView</name>
    <message>
        <source>Remove Worklark</source>
        <translation>Rimuovi Worklark</translation>
    </message>
    <message>
        <source>This is everything Worklark put on this computer. It all goes, and Worklark moves to the Trash and quits.</source>
        <translation>Questo è tutto ciò che Worklark ha messo su questo computer. Viene tutto rimosso, poi Worklark finisce nel Cestino e si chiude.</translation>
    </message>
    <message>
        <source>Keep my hours, in case I install Worklark again</source>
        <translation>Mantieni le mie ore, nel caso reinstalli Worklark</translation>
    </message>
    <message>
        <source>Your backups in “%1” stay where they are.</source>
        <translation>I tuoi backup in “%1” restano dove sono.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Its start at login and its keyring entries</source>
        <translation>L&apos;avvio all&apos;accesso e le voci nel portachiavi</translation>
    </message>
    <message>
        <source>Remove Worklark and my hours</source>
        <translation>Rimuovi Worklark e le mie ore</translation>
    </message>
    <message>
        <source>Remove your hours too?</source>
        <translation>Rimuovere anche le tue ore?</translation>
    </message>
    <message>
        <source>Every hour Worklark counted on this computer is deleted. Your backups stay where they are.</source>
        <translation>Tutte le ore che Worklark ha contato su questo computer vengono eliminate. I tuoi backup restano dove sono.</translation>
    </message>
    <message>
        <source>Remove My Hours</source>
        <translation>Rimuovi le mie ore</translation>
    </message>
</context>
<context>
    <name>wl::ReviewCard</name>
    <message>
        <source>Enjoying Worklark?</source>
        <translation>Ti piace Worklark?</translation>
    </message>
    <message>
        <source>A short review on Trustpilot helps other creatives find it.</source>
        <translation>Una breve recensione su Trustpilot aiuta altri creativi a trovarlo.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Leave a review</source>
        <translation>Lascia una recensione</translation>
    </message>
    <message>
        <source>Something not right? Tell us</source>
        <translation>Qualcosa non va? Diccelo</translation>
    </message>
    <message>
        <source>Feedback on Worklark</source>
        <translation>Feedback su Worklark</translation>
    </message>
</context>
<context>
    <name>wl::RoundCard</name>
    <message>
        <source>Now on %1</source>
        <translation>Ora su %1</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>questo progetto</translation>
    </message>
    <message>
        <source>Got feedback from the client? Start round %1 and Worklark shows what the changes take.</source>
        <translation>Il cliente ti ha mandato le sue revisioni? Avvia il giro %1 e Worklark ti mostra quanto richiedono le modifiche.</translation>
    </message>
    <message>
        <source>Yes, start round %1</source>
        <translation>Sì, avvia il giro %1</translation>
    </message>
    <message>
        <source>No, just carry on</source>
        <translation>No, continua pure</translation>
    </message>
    <message numerus="yes">
        <source>Back after %n days. Feedback round %1?</source>
        <translation>
            <numerusform>Di nuovo qui dopo %n giorno. Giro di revisioni %1?</numerusform>
            <numerusform>Di nuovo qui dopo %n giorni. Giro di revisioni %1?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::RoundsCard</name>
    <message>
        <source>Feedback rounds</source>
        <translation>Giri di revisioni</translation>
    </message>
    <message>
        <source>Got feedback from the client? Start a round, and Worklark shows how much time each round of changes takes.</source>
        <translation>Il cliente ti ha mandato le sue revisioni? Avvia un giro e Worklark mostra quanto tempo richiede ogni giro di modifiche.</translation>
    </message>
    <message>
        <source>Remove this round</source>
        <translation>Rimuovi questo giro</translation>
    </message>
</context>
<context>
    <name>wl::RoundsStartDialog</name>
    <message>
        <source>From now</source>
        <translation>Da adesso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>wl::SessionEditor</name>
    <message>
        <source>Add time</source>
        <translation>Aggiungi tempo</translation>
    </message>
    <message>
        <source>Edit time</source>
        <translation>Modifica tempo</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Other day…</source>
        <translation>Altro giorno…</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Added by hand</source>
        <translation>Aggiunto a mano</translation>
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
        <translation>adesso</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Counting now</source>
        <translation>Conteggio in corso</translation>
    </message>
    <message>
        <source>Click to change or delete</source>
        <translation>Fai clic per modificare o eliminare</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>wl::SettingsTexts</name>
    <message>
        <source>Receiving %1 of %2 sessions</source>
        <translation>Ricezione di %1 sessioni su %2</translation>
    </message>
    <message>
        <source>now</source>
        <translation>adesso</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>tra 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>tra %n minuto</numerusform>
            <numerusform>tra %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 hour</source>
        <translation>tra 1 ora</translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>tra %n ora</numerusform>
            <numerusform>tra %n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second ago</source>
        <translation>1 secondo fa</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n secondo fa</numerusform>
            <numerusform>%n secondi fa</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 minuto fa</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 ora fa</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ieri</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 giorno fa</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>la settimana scorsa</translation>
    </message>
    <message>
        <source>1 week ago</source>
        <translation>1 settimana fa</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n settimana fa</numerusform>
            <numerusform>%n settimane fa</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>il mese scorso</translation>
    </message>
    <message>
        <source>1 month ago</source>
        <translation>1 mese fa</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n mese fa</numerusform>
            <numerusform>%n mesi fa</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>l&apos;anno scorso</translation>
    </message>
    <message>
        <source>1 year ago</source>
        <translation>1 anno fa</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n anno fa</numerusform>
            <numerusform>%n anni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Ultimo backup %1</translation>
    </message>
    <message>
        <source>Syncing… Sign in on your other computers too.</source>
        <translation>Sincronizzazione… Accedi anche sugli altri tuoi computer.</translation>
    </message>
    <message>
        <source>Syncing… with %1.</source>
        <translation>Sincronizzazione… con %1.</translation>
    </message>
    <message>
        <source>Synced %1. Sign in on your other computers too.</source>
        <translation>Sincronizzato %1. Accedi anche sugli altri tuoi computer.</translation>
    </message>
    <message>
        <source>Synced %1 with %2.</source>
        <translation>Sincronizzato %1 con %2.</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>Right away</source>
        <translation>Subito</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 secondi</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 secondi</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>%1 min focus, %2 min break</source>
        <translation>%1 min di concentrazione, %2 min di pausa</translation>
    </message>
    <message>
        <source>After %1 without a break</source>
        <translation>Dopo %1 senza pause</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Currency %1</source>
        <translation>Valuta %1</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>Da controllare</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Ancora nessun backup</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>È disponibile Worklark %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>%1 earned from 1 friend</source>
        <translation>%1 guadagnati da 1 amico</translation>
    </message>
    <message>
        <source>%1, %2 paid out.</source>
        <translation>%1, di cui %2 pagati.</translation>
    </message>
    <message>
        <source>You&apos;re all set.</source>
        <translation>È tutto pronto.</translation>
    </message>
    <message>
        <source>You&apos;re all set, %1.</source>
        <translation>È tutto pronto, %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 earned from %n friends</source>
        <translation>
            <numerusform>%1 guadagnati da %n amico</numerusform>
            <numerusform>%1 guadagnati da %n amici</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::SettingsView</name>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Stop always asking in %1</source>
        <translation>Non chiedere più sempre in %1</translation>
    </message>
    <message>
        <source>Open Worklark at login</source>
        <translation>Apri Worklark all&apos;accesso</translation>
    </message>
    <message>
        <source>Show in the taskbar</source>
        <translation>Mostra nella barra delle applicazioni</translation>
    </message>
    <message>
        <source>Floating timer</source>
        <translation>Timer flottante</translation>
    </message>
    <message>
        <source>Same as my computer</source>
        <translation>Come il mio computer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away for</source>
        <translation>Metti in pausa se sono assente per</translation>
    </message>
    <message>
        <source>When you&apos;re back, Worklark asks whether to count it.</source>
        <translation>Al tuo ritorno, Worklark chiede se contare quel tempo.</translation>
    </message>
    <message>
        <source>Count time per app, also without a project</source>
        <translation>Conta il tempo per app, anche senza progetto</translation>
    </message>
    <message>
        <source>Fills the Apps list in the sidebar.</source>
        <translation>Riempie l&apos;elenco App nella barra laterale.</translation>
    </message>
    <message>
        <source>Ask which project when I open a work app</source>
        <translation>Chiedi il progetto quando apro un&apos;app di lavoro</translation>
    </message>
    <message>
        <source>Ask which project a call is for</source>
        <translation>Chiedi per quale progetto è una chiamata</translation>
    </message>
    <message>
        <source>Ask about calendar events when they end</source>
        <translation>Chiedi degli eventi del calendario quando finiscono</translation>
    </message>
    <message>
        <source>Ask about calls on my phone</source>
        <translation>Chiedi delle chiamate sul mio telefono</translation>
    </message>
    <message>
        <source>A nice extra, not something to count on.</source>
        <translation>Un piccolo extra, non qualcosa su cui contare.</translation>
    </message>
    <message>
        <source>Ask about emails and documents</source>
        <translation>Chiedi di email e documenti</translation>
    </message>
    <message>
        <source>Always ask in these apps</source>
        <translation>Chiedi sempre in queste app</translation>
    </message>
    <message>
        <source>Even when they have no project.</source>
        <translation>Anche quando non hanno un progetto.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Aggiungi app</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>È disponibile Worklark %1</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Ottieni aiuto</translation>
    </message>
    <message>
        <source>Answered by the person who makes Worklark.</source>
        <translation>Risponde la persona che sviluppa Worklark.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina di aiuto</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Scrivi all&apos;assistenza</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Aiuto con Worklark</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Segnala un bug</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Segnala…</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Consiglia Worklark</translation>
    </message>
    <message>
        <source>Friends get 10% off, you get €2.50 for each one who buys.</source>
        <translation>Gli amici hanno il 10% di sconto, tu ricevi 2,50 € per ognuno che acquista.</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Guadagni</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Condividi…</translation>
    </message>
    <message>
        <source>Remove Worklark</source>
        <translation>Rimuovi Worklark</translation>
    </message>
    <message>
        <source>Everything it put on this computer, your hours too.</source>
        <translation>Tutto ciò che ha messo su questo computer, comprese le tue ore.</translation>
    </message>
    <message>
        <source>Remove Worklark…</source>
        <translation>Rimuovi Worklark…</translation>
    </message>
    <message>
        <source>Focus timer</source>
        <translation>Timer di concentrazione</translation>
    </message>
    <message>
        <source>Break reminder</source>
        <translation>Promemoria pausa</translation>
    </message>
    <message>
        <source>Morning recap</source>
        <translation>Riepilogo del mattino</translation>
    </message>
    <message>
        <source>Project switching</source>
        <translation>Cambio di progetto</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Denaro</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Help and feedback</source>
        <translation>Aiuto e feedback</translation>
    </message>
    <message>
        <source>Get help, report a bug, recommend Worklark</source>
        <translation>Ottieni aiuto, segnala un bug, consiglia Worklark</translation>
    </message>
    <message>
        <source>Work for a while, then a reminder to take a break.</source>
        <translation>Lavora per un po&apos;, poi un promemoria ti invita a fare una pausa.</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Concentrati per</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start a round with the timer button next to pause and stop, in the tray menu or on the Overview. When it ends, your break starts and a notification tells you. Every fourth break is three times as long. The focus timer is only a timer: your projects keep counting exactly as they would without it.</source>
        <translation>Avvia una sessione con il pulsante del timer accanto a pausa e stop, nel menu dell&apos;area di notifica o nella Panoramica. Quando finisce, inizia la pausa e una notifica te lo dice. Ogni quarta pausa dura il triplo. Il timer di concentrazione è solo un timer: i tuoi progetti vengono contati esattamente come senza.</translation>
    </message>
    <message>
        <source>A gentle nudge when you&apos;ve been at your computer a long time.</source>
        <translation>Un leggero promemoria quando sei al computer da molto tempo.</translation>
    </message>
    <message>
        <source>Remind me after</source>
        <translation>Ricordamelo dopo</translation>
    </message>
    <message>
        <source>Five minutes away from the keyboard, or closing the lid, counts as a break. It stays quiet during calls and while the focus timer runs, and it never changes the hours counted.</source>
        <translation>Cinque minuti lontano dalla tastiera, o il coperchio chiuso, contano come pausa. Resta in silenzio durante le chiamate e mentre è attivo il timer di concentrazione, e non cambia mai le ore contate.</translation>
    </message>
    <message>
        <source>The first time you use your computer each day, how long you were at it the day before.</source>
        <translation>La prima volta che usi il computer ogni giorno, quanto tempo ci sei stato il giorno prima.</translation>
    </message>
    <message>
        <source>Only time you&apos;re using your computer counts: closing the lid, locking the screen or stepping away stops it. It also shows how much of that time went on projects. It stays on this computer.</source>
        <translation>Conta solo il tempo in cui usi il computer: chiudere il coperchio, bloccare lo schermo o allontanarti lo ferma. Mostra anche quanto di quel tempo è andato ai progetti. Resta su questo computer.</translation>
    </message>
    <message>
        <source>Follow project switches inside apps</source>
        <translation>Segui i cambi di progetto all&apos;interno delle app</translation>
    </message>
    <message>
        <source>Switch after</source>
        <translation>Cambia dopo</translation>
    </message>
    <message>
        <source>Worklark reads the open project or file from the app itself. The first time it sees one, it asks which project it is; after that it switches by itself. &quot;Switch after&quot; is how long you stay in another project before the time moves over. In beta: tell us what it gets wrong.</source>
        <translation>Worklark legge il progetto o il file aperto direttamente dall&apos;app. La prima volta che ne vede uno, chiede di quale progetto si tratta; poi cambia da solo. “Cambia dopo” è quanto resti in un altro progetto prima che il tempo passi a quello. In beta: dicci cosa sbaglia.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Monday summary of last week</source>
        <translation>Riepilogo della settimana scorsa il lunedì</translation>
    </message>
    <message>
        <source>Keep Worklark the same on all my computers</source>
        <translation>Mantieni Worklark uguale su tutti i miei computer</translation>
    </message>
    <message>
        <source>Syncing goes through your account: sign in on each of your computers and your projects, clients and hours are the same everywhere. The currency syncs too; the other settings and the backups stay on each computer.</source>
        <translation>La sincronizzazione passa dal tuo account: accedi su ciascuno dei tuoi computer e progetti, clienti e ore sono uguali ovunque. Si sincronizza anche la valuta; le altre impostazioni e i backup restano su ciascun computer.</translation>
    </message>
    <message>
        <source>Backups are not available in this run.</source>
        <translation>I backup non sono disponibili in questa esecuzione.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <source>Back up to Documents instead</source>
        <translation>Fai invece il backup in Documenti</translation>
    </message>
    <message>
        <source>Back up every day and when I quit</source>
        <translation>Fai il backup ogni giorno e quando esco</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Fai il backup ora</translation>
    </message>
    <message>
        <source>New computer, or something went wrong?</source>
        <translation>Computer nuovo, o qualcosa è andato storto?</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>Ripristina da backup…</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Ancora nessun backup</translation>
    </message>
    <message>
        <source>Your projects, clients and hours are copied to this folder. A folder on a network drive or an external drive keeps them safe even if this computer is lost. A backup of each of the last 14 days and one a month for a year are kept. Nothing goes to Worklark&apos;s service.</source>
        <translation>I tuoi progetti, clienti e ore vengono copiati in questa cartella. Una cartella su un disco di rete o esterno li tiene al sicuro anche se perdi questo computer. Vengono conservati un backup per ciascuno degli ultimi 14 giorni e uno al mese per un anno. Niente va al servizio di Worklark.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Tip: keep the tray icon where your panel always shows it, so the timer stays in view.</source>
        <translation>Suggerimento: tieni l&apos;icona dell&apos;area di notifica dove il pannello la mostra sempre, così il timer resta in vista.</translation>
    </message>
    <message>
        <source>Counting time</source>
        <translation>Conteggio del tempo</translation>
    </message>
    <message>
        <source>Asking what you work on</source>
        <translation>Domande su cosa stai facendo</translation>
    </message>
    <message>
        <source>Calls in Zoom, Teams, FaceTime, Google Meet and more: a small card asks which project, and the time is added when the call ends. Calendar events, email threads and documents are remembered by name, so each is asked about once.</source>
        <translation>Chiamate in Zoom, Teams, FaceTime, Google Meet e altro: una piccola scheda chiede per quale progetto e il tempo viene aggiunto a fine chiamata. Eventi del calendario, conversazioni email e documenti vengono ricordati per nome, così la domanda arriva una sola volta per ciascuno.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Deleting Worklark&apos;s program files keeps your hours for a reinstall. Remove Worklark takes it all away.</source>
        <translation>Eliminare i file del programma Worklark mantiene le tue ore per una reinstallazione. Rimuovi Worklark cancella tutto.</translation>
    </message>
</context>
<context>
    <name>wl::Sidebar</name>
    <message>
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>New group, to keep related projects together</source>
        <translation>Nuovo gruppo, per tenere insieme progetti correlati</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>Uscire da %1?</translation>
    </message>
    <message>
        <source>The team&apos;s projects stay on this computer as your own, and nothing more goes to the team. Your hours so far stay with the team.</source>
        <translation>I progetti del team restano su questo computer come progetti tuoi e al team non va più nulla. Le ore finora restano al team.</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Esci dal team</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Show all groups</source>
        <translation>Mostra tutti i gruppi</translation>
    </message>
    <message>
        <source>Show all clients</source>
        <translation>Mostra tutti i clienti</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Team</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n persona</numerusform>
            <numerusform>%n persone</numerusform>
        </translation>
    </message>
    <message>
        <source>Open team page</source>
        <translation>Apri la pagina del team</translation>
    </message>
    <message>
        <source>Leave team…</source>
        <translation>Esci dal team…</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Show all projects</source>
        <translation>Mostra tutti i progetti</translation>
    </message>
    <message>
        <source>Drag a project here to take it out of its group</source>
        <translation>Trascina qui un progetto per toglierlo dal suo gruppo</translation>
    </message>
    <message>
        <source>New project in %1</source>
        <translation>Nuovo progetto in %1</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Rinomina gruppo</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <source>New project for %1</source>
        <translation>Nuovo progetto per %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviati</translation>
    </message>
    <message>
        <source>Show all archived projects</source>
        <translation>Mostra tutti i progetti archiviati</translation>
    </message>
    <message>
        <source>Running now</source>
        <translation>In corso ora</translation>
    </message>
</context>
<context>
    <name>wl::SignInDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>wl::SignInSheet</name>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continua con Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continua con Google</translation>
    </message>
    <message>
        <source>or with your email</source>
        <translation>o con la tua email</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Email me news about Worklark now and then</source>
        <translation>Mandami ogni tanto notizie su Worklark via email</translation>
    </message>
    <message>
        <source>Use another email</source>
        <translation>Usa un&apos;altra email</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Controlla la tua email</translation>
    </message>
    <message>
        <source>Worklark now uses an account</source>
        <translation>Worklark ora usa un account</translation>
    </message>
    <message>
        <source>Sign in to Worklark</source>
        <translation>Accedi a Worklark</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to %1.</source>
        <translation>Abbiamo inviato un codice a 6 cifre a %1.</translation>
    </message>
    <message>
        <source>Sign in to join the team. No password: we email you a code.</source>
        <translation>Accedi per entrare nel team. Nessuna password: ti inviamo un codice via email.</translation>
    </message>
    <message>
        <source>Sign in once on this computer. Your hours stay on your computer, and tracking keeps going.</source>
        <translation>Accedi una volta su questo computer. Le tue ore restano sul tuo computer e il conteggio continua.</translation>
    </message>
    <message>
        <source>Your account holds your teams. Signing in makes one if you have none, and there is no password. Your hours stay on your computer.</source>
        <translation>Il tuo account contiene i tuoi team. Accedendo ne crei uno se non ce l&apos;hai, e non c&apos;è nessuna password. Le tue ore restano sul tuo computer.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Invia codice</translation>
    </message>
</context>
<context>
    <name>wl::SitesEditor</name>
    <message>
        <source>Websites that count in %1</source>
        <translation>Siti web che contano in %1</translation>
    </message>
    <message>
        <source>Add a website, like %1</source>
        <translation>Aggiungi un sito web, ad es. %1</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Every website</source>
        <translation>Tutti i siti web</translation>
    </message>
    <message numerus="yes">
        <source>%n websites</source>
        <translation>
            <numerusform>%n sito web</numerusform>
            <numerusform>%n siti web</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can&apos;t tell Worklark which site is open, so all of it counts.</source>
        <translation>%1 non può dire a Worklark quale sito è aperto, quindi conta tutto.</translation>
    </message>
    <message>
        <source>Every website counts. Add sites to count only those.</source>
        <translation>Contano tutti i siti web. Aggiungi dei siti per contare solo quelli.</translation>
    </message>
    <message>
        <source>Other websites pause the clock.</source>
        <translation>Gli altri siti web mettono in pausa il conteggio.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>wl::SittingTable</name>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>This sitting</source>
        <translation>Questa sessione</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Earned today</source>
        <translation>Guadagnato oggi</translation>
    </message>
</context>
<context>
    <name>wl::StaffCounts</name>
    <message>
        <source>1 account</source>
        <translation>1 account</translation>
    </message>
    <message numerus="yes">
        <source>%n accounts</source>
        <translation>
            <numerusform>%n account</numerusform>
            <numerusform>%n account</numerusform>
        </translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 risultato</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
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
            <numerusform>%n Mac</numerusform>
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
            <numerusform>%n download</numerusform>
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
            <numerusform>%n problemi</numerusform>
        </translation>
    </message>
    <message>
        <source>1 invite</source>
        <translation>1 invito</translation>
    </message>
    <message numerus="yes">
        <source>%n invites</source>
        <translation>
            <numerusform>%n invito</numerusform>
            <numerusform>%n inviti</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 file</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message>
        <source>1 team</source>
        <translation>1 team</translation>
    </message>
    <message numerus="yes">
        <source>%n teams</source>
        <translation>
            <numerusform>%n team</numerusform>
            <numerusform>%n team</numerusform>
        </translation>
    </message>
    <message>
        <source>1 open invite</source>
        <translation>1 invito aperto</translation>
    </message>
    <message numerus="yes">
        <source>%n open invites</source>
        <translation>
            <numerusform>%n invito aperto</numerusform>
            <numerusform>%n inviti aperti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::StaffPageTexts</name>
    <message>
        <source>This message has no text.</source>
        <translation>Questo messaggio non ha testo.</translation>
    </message>
</context>
<context>
    <name>wl::StillWorkingCard</name>
    <message>
        <source>Still working on %1?</source>
        <translation>Stai ancora lavorando su %1?</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>questo progetto</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Yes, keep counting</source>
        <translation>Sì, continua a contare</translation>
    </message>
    <message>
        <source>Remind me in 10 minutes</source>
        <translation>Ricordamelo tra 10 minuti</translation>
    </message>
    <message>
        <source>Stop, count the %1</source>
        <translation>Ferma, conta i %1</translation>
    </message>
    <message>
        <source>Stop, skip the %1</source>
        <translation>Ferma, salta i %1</translation>
    </message>
    <message>
        <source>Stop counting</source>
        <translation>Smetti di contare</translation>
    </message>
    <message>
        <source>Keep counting</source>
        <translation>Continua a contare</translation>
    </message>
</context>
<context>
    <name>wl::Store</name>
    <message>
        <source>The data file couldn&apos;t be read, so Worklark started with empty data and kept the old file as %1.</source>
        <translation>Impossibile leggere il file dei dati, quindi Worklark è partito con dati vuoti e ha conservato il vecchio file come %1.</translation>
    </message>
    <message>
        <source>The data file couldn&apos;t be read or moved aside, so Worklark won&apos;t save changes until it can.</source>
        <translation>Impossibile leggere o spostare il file dei dati, quindi Worklark non salverà modifiche finché non potrà farlo.</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>il sistema non ha indicato un motivo</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
</context>
<context>
    <name>wl::SummaryCard</name>
    <message>
        <source>Nice work</source>
        <translation>Bel lavoro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>You stopped working on %1.</source>
        <translation>Hai smesso di lavorare su %1.</translation>
    </message>
    <message>
        <source>your project</source>
        <translation>il tuo progetto</translation>
    </message>
    <message numerus="yes">
        <source>You worked on %n projects this sitting.</source>
        <translation>
            <numerusform>In questa sessione hai lavorato su %n progetto.</numerusform>
            <numerusform>In questa sessione hai lavorato su %n progetti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::SummarySheet</name>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Salva PDF…</translation>
    </message>
    <message>
        <source>Email %1…</source>
        <translation>Invia a %1…</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the PDF: %1</source>
        <translation>Impossibile creare il PDF: %1</translation>
    </message>
    <message>
        <source>Hours · %1</source>
        <translation>Ore · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
</context>
<context>
    <name>wl::SwitchCard</name>
    <message>
        <source>Which project is this new document for?</source>
        <translation>Per quale progetto è questo nuovo documento?</translation>
    </message>
    <message>
        <source>Which project is “%1”?</source>
        <translation>Di quale progetto è “%1”?</translation>
    </message>
    <message>
        <source>Which project is this?</source>
        <translation>Di quale progetto si tratta?</translation>
    </message>
    <message>
        <source>In %1. It isn&apos;t saved yet.</source>
        <translation>In %1. Non è ancora salvato.</translation>
    </message>
    <message>
        <source>Just opened in %1. You choose once: next time, Worklark switches by itself.</source>
        <translation>Appena aperto in %1. Scegli una volta sola: la prossima volta Worklark cambia da solo.</translation>
    </message>
    <message>
        <source>counting now</source>
        <translation>conteggio in corso</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>New project name</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>More projects</source>
        <translation>Altri progetti</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>in pausa</translation>
    </message>
</context>
<context>
    <name>wl::Sync</name>
    <message>
        <source>Sign in to sync.</source>
        <translation>Accedi per sincronizzare.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Worklark tries again in a moment.</source>
        <translation>Impossibile raggiungere %1. Worklark riprova tra poco.</translation>
    </message>
</context>
<context>
    <name>wl::TeamSync</name>
    <message>
        <source>Couldn&apos;t reach %1. Your team&apos;s hours go up as soon as it can.</source>
        <translation>Impossibile raggiungere %1. Le ore del team verranno inviate appena possibile.</translation>
    </message>
    <message>
        <source>This team is read-only for now. New hours stay on this computer and go up once the team takes them again.</source>
        <translation>Questo team per ora è in sola lettura. Le nuove ore restano su questo computer e verranno inviate quando il team le accetterà di nuovo.</translation>
    </message>
</context>
<context>
    <name>wl::TeamView</name>
    <message>
        <source>Export team hours</source>
        <translation>Esporta le ore del team</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not in this team</source>
        <translation>Non in questo team</translation>
    </message>
    <message>
        <source>Sign in in Settings to see your teams.</source>
        <translation>Accedi nelle Impostazioni per vedere i tuoi team.</translation>
    </message>
    <message>
        <source>this month, everyone</source>
        <translation>questo mese, tutti</translation>
    </message>
    <message>
        <source>this month, you</source>
        <translation>questo mese, tu</translation>
    </message>
    <message>
        <source>Everyone sees all hours</source>
        <translation>Tutti vedono tutte le ore</translation>
    </message>
    <message>
        <source>The whole team sees who worked on what.</source>
        <translation>Tutto il team vede chi ha lavorato su cosa.</translation>
    </message>
    <message>
        <source>Off: people see only their own. You see everyone&apos;s.</source>
        <translation>Disattivato: ognuno vede solo le proprie. Tu vedi quelle di tutti.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tu)</translation>
    </message>
    <message>
        <source>Make member</source>
        <translation>Rendi membro</translation>
    </message>
    <message>
        <source>Make admin</source>
        <translation>Rendi amministratore</translation>
    </message>
    <message>
        <source>Remove from team</source>
        <translation>Rimuovi dal team</translation>
    </message>
    <message>
        <source>Invited, hasn&apos;t joined yet</source>
        <translation>Invitato, non ancora entrato</translation>
    </message>
    <message>
        <source>Cancel invite</source>
        <translation>Annulla invito</translation>
    </message>
    <message>
        <source>Invite by email</source>
        <translation>Invita via email</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invita</translation>
    </message>
    <message>
        <source>Rename team…</source>
        <translation>Rinomina team…</translation>
    </message>
    <message>
        <source>Delete team…</source>
        <translation>Elimina team…</translation>
    </message>
    <message>
        <source>Leave team…</source>
        <translation>Esci dal team…</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Save this month&apos;s team hours as a spreadsheet</source>
        <translation>Salva le ore del team di questo mese come foglio di calcolo</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Invite people first</source>
        <translation>Prima invita delle persone</translation>
    </message>
    <message>
        <source>Only owner and admins</source>
        <translation>Solo proprietario e amministratori</translation>
    </message>
    <message>
        <source>Works on it</source>
        <translation>Ci lavora</translation>
    </message>
    <message>
        <source>Share a project with the team from its ⋯ menu, and everyone in the team can track time on it.</source>
        <translation>Condividi un progetto con il team dal suo menu ⋯ e tutti nel team potranno registrarci il tempo.</translation>
    </message>
    <message>
        <source>The team hasn&apos;t shared any projects yet.</source>
        <translation>Il team non ha ancora condiviso progetti.</translation>
    </message>
    <message>
        <source>Invite sent to %1.</source>
        <translation>Invito inviato a %1.</translation>
    </message>
    <message>
        <source>Rename team</source>
        <translation>Rinomina team</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Eliminare %1?</translation>
    </message>
    <message>
        <source>Everyone leaves the team, and what it shares is deleted. Type the team&apos;s name to confirm. Hours on each person&apos;s computer stay there.</source>
        <translation>Tutti escono dal team e ciò che condivide viene eliminato. Digita il nome del team per confermare. Le ore sul computer di ciascuno restano lì.</translation>
    </message>
    <message>
        <source>Delete team</source>
        <translation>Elimina team</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>Uscire da %1?</translation>
    </message>
    <message>
        <source>The team&apos;s projects stay on this computer as your own, and nothing more goes to the team. Your hours so far stay with the team.</source>
        <translation>I progetti del team restano su questo computer come progetti tuoi e al team non va più nulla. Le ore finora restano al team.</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Esci dal team</translation>
    </message>
    <message>
        <source>Everyone in the team sees its projects and their own hours on them; the owner and admins see everyone&apos;s. With &quot;%1&quot; on, everyone also sees each other&apos;s hours on the projects they work on. Only the project and the times go to the team. Everyone&apos;s own projects, apps and documents stay on their computer.</source>
        <translation>Ognuno nel team vede i suoi progetti e le proprie ore su di essi; il proprietario e gli amministratori vedono quelle di tutti. Con “%1” attivo, ognuno vede anche le ore degli altri sui progetti su cui lavora. Al team vanno solo il progetto e gli orari. I progetti, le app e i documenti personali di ciascuno restano sul suo computer.</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nome del team</translation>
    </message>
</context>
<context>
    <name>wl::TemplateSheet</name>
    <message>
        <source>Choose a template</source>
        <translation>Scegli un modello</translation>
    </message>
    <message>
        <source>Each phase gets the apps for it that are on this computer. You can change them after.</source>
        <translation>Ogni fase riceve le sue app presenti su questo computer. Puoi cambiarle dopo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>None of its usual apps on this computer yet</source>
        <translation>Nessuna delle sue app abituali è ancora su questo computer</translation>
    </message>
</context>
<context>
    <name>wl::TileNumbers</name>
    <message>
        <source>%1 worked · %2</source>
        <translation>%1 di lavoro · %2</translation>
    </message>
</context>
<context>
    <name>wl::TimerBall</name>
    <message>
        <source>Show timer</source>
        <translation>Mostra timer</translation>
    </message>
    <message>
        <source>%1 · %2 today. Click to show the timer.</source>
        <translation>%1 · %2 oggi. Fai clic per mostrare il timer.</translation>
    </message>
</context>
<context>
    <name>wl::TimerPill</name>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Ferma %1</translation>
    </message>
    <message>
        <source>Fold into a small ball</source>
        <translation>Riduci a una pallina</translation>
    </message>
    <message>
        <source>Fold timer</source>
        <translation>Riduci timer</translation>
    </message>
    <message>
        <source>Drag to move. Double-click to open Worklark.</source>
        <translation>Trascina per spostare. Doppio clic per aprire Worklark.</translation>
    </message>
</context>
<context>
    <name>wl::TodayTile</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>wl::UpdateBanner</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>È disponibile Worklark %1</translation>
    </message>
</context>
<context>
    <name>wl::UpdatesWindow</name>
    <message>
        <source>Open Download Page</source>
        <translation>Apri pagina di download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Ricerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Worklark %1 is available.</source>
        <translation>È disponibile Worklark %1.</translation>
    </message>
    <message>
        <source>Download it from its page and install it in place of this version. Your projects and hours stay as they are.</source>
        <translation>Scaricalo dalla sua pagina e installalo al posto di questa versione. I tuoi progetti e le tue ore restano come sono.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Sei aggiornato.</translation>
    </message>
    <message>
        <source>This is the newest version of Worklark.</source>
        <translation>Questa è la versione più recente di Worklark.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates.</source>
        <translation>Impossibile controllare gli aggiornamenti.</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer. Try again in a moment.</source>
        <translation>Il server degli aggiornamenti non ha risposto. Riprova tra poco.</translation>
    </message>
</context>
<context>
    <name>wl::WeeklyDigest</name>
    <message>
        <source>Last week</source>
        <translation>Settimana scorsa</translation>
    </message>
    <message>
        <source>Mostly %1. Click for the summary.</source>
        <translation>Soprattutto %1. Fai clic per il riepilogo.</translation>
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
        <translation>Benvenuto in Worklark</translation>
    </message>
    <message>
        <source>Create your first project</source>
        <translation>Crea il tuo primo progetto</translation>
    </message>
    <message>
        <source>Moving from another computer? Restore a backup…</source>
        <translation>Arrivi da un altro computer? Ripristina un backup…</translation>
    </message>
    <message>
        <source>Which apps do you bill for?</source>
        <translation>Quali app fatturi?</translation>
    </message>
    <message>
        <source>Another app…</source>
        <translation>Un&apos;altra app…</translation>
    </message>
    <message>
        <source>Opening one asks what you&apos;re working on.</source>
        <translation>Aprirne una chiede a cosa stai lavorando.</translation>
    </message>
</context>
<context>
    <name>wl::Wellbeing</name>
    <message>
        <source>Time for a breather</source>
        <translation>È ora di tirare il fiato</translation>
    </message>
    <message>
        <source>Stretch your legs for a minute</source>
        <translation>Sgranchisciti le gambe per un minuto</translation>
    </message>
    <message>
        <source>Look out of the window for a bit</source>
        <translation>Guarda un po&apos; fuori dalla finestra</translation>
    </message>
    <message>
        <source>Grab a glass of water</source>
        <translation>Bevi un bicchiere d&apos;acqua</translation>
    </message>
    <message>
        <source>Your eyes could use a rest</source>
        <translation>I tuoi occhi hanno bisogno di riposo</translation>
    </message>
    <message>
        <source>Stand up and roll your shoulders</source>
        <translation>Alzati e ruota le spalle</translation>
    </message>
    <message>
        <source>A short walk does wonders</source>
        <translation>Una breve passeggiata fa miracoli</translation>
    </message>
    <message>
        <source>Step away for five minutes</source>
        <translation>Allontanati per cinque minuti</translation>
    </message>
    <message>
        <source>Fresh air, fresh ideas</source>
        <translation>Aria fresca, idee fresche</translation>
    </message>
    <message>
        <source>The work will still be here</source>
        <translation>Il lavoro sarà ancora qui</translation>
    </message>
    <message>
        <source>%1 at your computer without a break.</source>
        <translation>%1 al computer senza pause.</translation>
    </message>
    <message>
        <source>Yesterday: %1 at your computer</source>
        <translation>Ieri: %1 al computer</translation>
    </message>
    <message>
        <source>%1: %2 at your computer</source>
        <comment>Friday: 6 h 40 m at your computer</comment>
        <translation>%1: %2 al computer</translation>
    </message>
    <message>
        <source>%1 of it on projects.</source>
        <translation>Di cui %1 su progetti.</translation>
    </message>
    <message>
        <source>None of it on projects.</source>
        <translation>Niente su progetti.</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Dalle %1 alle %2</translation>
    </message>
</context>
<context>
    <name>wl::YouSection</name>
    <message>
        <source>Owner</source>
        <translation>Proprietario</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Membro</translation>
    </message>
    <message>
        <source>Change your name and photo</source>
        <translation>Cambia nome e foto</translation>
    </message>
    <message>
        <source>Add your name</source>
        <translation>Aggiungi il tuo nome</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Email me news about Worklark</source>
        <translation>Mandami notizie su Worklark via email</translation>
    </message>
    <message>
        <source>New features and offers, now and then.</source>
        <translation>Nuove funzioni e offerte, ogni tanto.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Apri %1</translation>
    </message>
    <message>
        <source>Run a studio? Start a team and invite your people.</source>
        <translation>Hai uno studio? Crea un team e invita i tuoi collaboratori.</translation>
    </message>
    <message>
        <source>Start another team</source>
        <translation>Crea un altro team</translation>
    </message>
    <message>
        <source>Start a team…</source>
        <translation>Crea un team…</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Entra in %1</translation>
    </message>
    <message>
        <source>Invited by %1</source>
        <translation>Invitato da %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Starting or joining a team needs an account.</source>
        <translation>Per creare un team o entrarci serve un account.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Teams work through your account. Your projects and hours stay on this computer as always; only what you track on a team&apos;s projects goes to that team.</source>
        <translation>I team funzionano tramite il tuo account. I tuoi progetti e le tue ore restano su questo computer come sempre; solo ciò che registri sui progetti di un team va a quel team.</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Elimina account…</translation>
    </message>
    <message>
        <source>Start a team</source>
        <translation>Crea un team</translation>
    </message>
    <message>
        <source>Next you can invite your people.</source>
        <translation>Poi potrai invitare i tuoi collaboratori.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Delete your Worklark account?</source>
        <translation>Eliminare il tuo account Worklark?</translation>
    </message>
    <message>
        <source>Your account goes away on every computer and you leave your teams. Your hours stay in the backups on this computer.</source>
        <translation>Il tuo account sparisce su tutti i computer ed esci dai tuoi team. Le tue ore restano nei backup su questo computer.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Elimina account</translation>
    </message>
    <message>
        <source>Studio name</source>
        <translation>Nome dello studio</translation>
    </message>
    <message>
        <source>No keyring answered, so your sign-in is kept in a private file on this computer.</source>
        <translation>Nessun portachiavi ha risposto, quindi il tuo accesso è conservato in un file privato su questo computer.</translation>
    </message>
    <message>
        <source>Other computers signed in to your account</source>
        <translation>Altri computer collegati al tuo account</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayView</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Nessun conteggio</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayWidget</name>
    <message>
        <source>Today in Worklark</source>
        <translation>Oggi in Worklark</translation>
    </message>
    <message>
        <source>Today&apos;s hours, what they&apos;re worth, and the project counting now.</source>
        <translation>Le ore di oggi, quanto valgono e il progetto che si sta contando.</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Apri Worklark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
