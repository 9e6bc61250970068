<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ActionsCommandLine</name>
    <message>
        <source>Worklark has no project called “%1”.</source>
        <translation>Worklark heeft geen project met de naam ‘%1’.</translation>
    </message>
    <message>
        <source>More than one project is called “%1”; name it by its identifier.</source>
        <translation>Meer dan één project heet ‘%1’; geef het aan met zijn ID.</translation>
    </message>
    <message>
        <source>Name the project to count: worklark start &lt;project&gt;</source>
        <translation>Geef het project op dat bijgehouden moet worden: worklark start &lt;project&gt;</translation>
    </message>
    <message>
        <source>“worklark %1” takes no arguments.</source>
        <translation>‘worklark %1’ accepteert geen argumenten.</translation>
    </message>
    <message>
        <source>Worklark isn&apos;t running.</source>
        <translation>Worklark is niet actief.</translation>
    </message>
</context>
<context>
    <name>AskCard</name>
    <message>
        <source>You&apos;re in a %1 call</source>
        <translation>Je zit in een %1-gesprek</translation>
    </message>
    <message>
        <source>Your %1 call, %2</source>
        <translation>Je %1-gesprek, %2</translation>
    </message>
    <message>
        <source>Call with %1, %2</source>
        <translation>Gesprek met %1, %2</translation>
    </message>
    <message>
        <source>%1. Which project was it for?</source>
        <translation>%1. Voor welk project was dit?</translation>
    </message>
    <message>
        <source>Since %1. Which project is it for?</source>
        <translation>Sinds %1. Voor welk project is dit?</translation>
    </message>
    <message>
        <source>%1. Was this work? For which project?</source>
        <translation>%1. Was dit werk? Voor welk project?</translation>
    </message>
    <message>
        <source>Is this work? For which project? Worklark remembers it for next time.</source>
        <translation>Is dit werk? Voor welk project? Worklark onthoudt het voor de volgende keer.</translation>
    </message>
    <message>
        <source>On your phone, %1%2. Which project was it for?</source>
        <translation>Op je telefoon, %1%2. Voor welk project was dit?</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>Can&apos;t reach “%1”. Is the drive connected?</source>
        <translation>‘%1’ is niet bereikbaar. Is de schijf aangesloten?</translation>
    </message>
    <message>
        <source>That isn&apos;t a Worklark backup. Choose a folder starting with “%1”, or the Worklark Backups folder.</source>
        <translation>Dat is geen Worklark-back-up. Kies een map die begint met ‘%1’, of de map Worklark Backups.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the backup to “%1”. Is there room on it?</source>
        <translation>Kan de back-up niet naar ‘%1’ schrijven. Is er genoeg ruimte?</translation>
    </message>
    <message>
        <source>Restore the backup from %1?</source>
        <translation>De back-up van %1 terugzetten?</translation>
    </message>
    <message>
        <source> It replaces what&apos;s in Worklark on this computer now; a backup of that is made first.</source>
        <translation> Deze vervangt wat nu in Worklark op deze computer staat; daarvan wordt eerst een back-up gemaakt.</translation>
    </message>
    <message>
        <source> Your other computers get the restored data too.</source>
        <translation> Je andere computers krijgen de teruggezette gegevens ook.</translation>
    </message>
    <message>
        <source> Worklark opens again when it&apos;s done.</source>
        <translation> Worklark start daarna opnieuw.</translation>
    </message>
    <message>
        <source> Nothing was changed.</source>
        <translation> Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t make a backup of what&apos;s here now, so it didn&apos;t restore.</source>
        <translation>Worklark kon geen back-up maken van wat er nu staat en heeft daarom niets teruggezet.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t encode the backup&apos;s data.</source>
        <translation>Worklark kon de gegevens van de back-up niet coderen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write Worklark&apos;s data on this computer.</source>
        <translation>Kan de gegevens van Worklark op deze computer niet schrijven.</translation>
    </message>
    <message>
        <source>It has %1, %2 and %3 of work.</source>
        <translation>Deze bevat %1, %2 en %3 werk.</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 project</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n project</numerusform>
            <numerusform>%n projecten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 client</source>
        <translation>1 klant</translation>
    </message>
    <message numerus="yes">
        <source>%n clients</source>
        <translation>
            <numerusform>%n klant</numerusform>
            <numerusform>%n klanten</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t make “%1”: the folder “%2” doesn&apos;t exist.</source>
        <translation>Kan “%1” niet maken: de map “%2” bestaat niet.</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Nothing counted this month yet</source>
        <translation>Deze maand nog niets bijgehouden</translation>
    </message>
    <message>
        <source>%1 worked on 1 day</source>
        <translation>%1 gewerkt op 1 dag</translation>
    </message>
    <message numerus="yes">
        <source>%1 worked on %n days</source>
        <translation>
            <numerusform>%1 gewerkt op %n dag</numerusform>
            <numerusform>%1 gewerkt op %n dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CalendarWatcher</name>
    <message>
        <source>No calendar service runs on this computer, so Worklark can&apos;t ask about meetings. It reads the calendars of GNOME and of online accounts through Evolution Data Server.</source>
        <translation>Op deze computer draait geen agendadienst, dus Worklark kan niet naar vergaderingen vragen. Het leest de agenda&apos;s van GNOME en van online-accounts via Evolution Data Server.</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Unknown command: %1</source>
        <translation>Onbekende opdracht: %1</translation>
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
        <translation>Gebruik: worklark [LINK]
       worklark start PROJECT | stop | today

Zonder argumenten start Worklark, of haalt het het venster van de actieve instantie naar voren.

Acties, beantwoord door de actieve Worklark (die wordt er nooit voor gestart):
  start PROJECT   het project met die naam gaan bijhouden
  stop            stoppen met bijhouden
  today           de tijd van vandaag per project tonen

Links (ook doorgegeven aan een actieve Worklark):
  worklark://open              het venster tonen
  worklark://teams             de teaminstellingen openen
  worklark://join?invite=CODE  lid worden van een team
  worklark://probe             een diagnostische probe schrijven

Omgeving:
  WORKLARK_DATA=MAP           gegevens en instellingen in MAP bewaren
  WORKLARK_API=URL            het adres van de dienst (https, of http alleen naar deze computer)
  WORKLARK_LOG_STDERR=1       het diagnostische logboek ook naar standaardfout schrijven

Testschakelaars (de eerste drie alleen samen met WORKLARK_DATA, zodat ze nooit
je eigen uren raken):
  WORKLARK_SELFTEST=phases    de fasen-zelftest uitvoeren en afsluiten
  WORKLARK_TEST_REMOVE=1|keep bij het starten alles verwijderen (keep: uren behouden)
  WORKLARK_TEST_RESTORE=BESTAND de back-up BESTAND terugzetten en afsluiten
  WORKLARK_SAMPLE_ASKS=1      voorbeeldvragen aan de vragenrij toevoegen

  -v, --version               de versie tonen
  -h, --help                  deze hulp tonen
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
        <translation>Urenregistratie</translation>
    </message>
    <message>
        <source>Counts the hours you work for clients</source>
        <translation>Telt de uren die je voor klanten werkt</translation>
    </message>
    <message>
        <source>time;hours;timesheet;tracking;clients;projects;invoice;freelance;</source>
        <translation>tijd;uren;urenstaat;registratie;klanten;projecten;factuur;zzp;</translation>
    </message>
    <message>
        <source>Worklark Widget</source>
        <translation>Worklark-widget</translation>
    </message>
    <message>
        <source>Time Tracker Widget</source>
        <translation>Urenregistratie-widget</translation>
    </message>
    <message>
        <source>Today&apos;s hours on the desktop</source>
        <translation>De uren van vandaag op het bureaublad</translation>
    </message>
    <message>
        <source>time;hours;today;widget;</source>
        <translation>tijd;uren;vandaag;widget;</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>%1 h</source>
        <comment>Hours, short: 1.7 h</comment>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>Seconds, short</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <comment>Hours and minutes, short: 1 h 05 m</comment>
        <translation>%1 u %2 m</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>Minutes, short</comment>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 dag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dagen</translation>
    </message>
</context>
<context>
    <name>FeedbackRounds</name>
    <message>
        <source>Feedback round %1</source>
        <translation>Feedbackronde %1</translation>
    </message>
    <message>
        <source>All work</source>
        <translation>Al het werk</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>The first edit of a project, before feedback rounds</comment>
        <translation>Eerste versie</translation>
    </message>
</context>
<context>
    <name>FloatingTimer</name>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>When there is no tray</source>
        <translation>Als er geen systeemvak is</translation>
    </message>
</context>
<context>
    <name>ImageReading</name>
    <message>
        <source>This file is not an image Worklark can read.</source>
        <translation>Dit bestand is geen afbeelding die Worklark kan lezen.</translation>
    </message>
    <message>
        <source>This image is too large to use. Choose one of at most 64 million pixels.</source>
        <translation>Deze afbeelding is te groot. Kies er een van maximaal 64 miljoen pixels.</translation>
    </message>
    <message>
        <source>This image could not be read, or is too large to use.</source>
        <translation>Deze afbeelding kan niet worden gelezen of is te groot.</translation>
    </message>
    <message>
        <source>This file could not be opened.</source>
        <translation>Dit bestand kan niet worden geopend.</translation>
    </message>
    <message>
        <source>This image could not be made ready for storing.</source>
        <translation>Deze afbeelding kan niet worden voorbereid om op te slaan.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Use Image</source>
        <translation>Afbeelding gebruiken</translation>
    </message>
</context>
<context>
    <name>ItemLayout</name>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerij</translation>
    </message>
    <message>
        <source>Show as a list or as a gallery</source>
        <translation>Als lijst of als galerij tonen</translation>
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
        <translation>Worklark herstarten om de taal te wijzigen?</translation>
    </message>
    <message>
        <source>Your projects keep counting where they were.</source>
        <translation>Je projecten worden verder bijgehouden waar ze waren.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New in Worklark</source>
        <translation>Nieuw in Worklark</translation>
    </message>
    <message>
        <source>Plus a few things you might have missed.</source>
        <translation>Plus een paar dingen die je misschien hebt gemist.</translation>
    </message>
</context>
<context>
    <name>PayCard</name>
    <message>
        <source>AGREED</source>
        <translation>AFGESPROKEN</translation>
    </message>
    <message>
        <source>Every hour you track earns %1.</source>
        <translation>Elk uur dat je bijhoudt levert %1 op.</translation>
    </message>
    <message>
        <source>%1 days × %2 = %3. Each hour you track is worth %4.</source>
        <translation>%1 dagen × %2 = %3. Elk uur dat je bijhoudt is %4 waard.</translation>
    </message>
    <message>
        <source>No limit on days. Each hour you track is worth %1.</source>
        <translation>Geen limiet op dagen. Elk uur dat je bijhoudt is %1 waard.</translation>
    </message>
    <message>
        <source>Add the days you plan to spend, to see what a day and an hour are worth.</source>
        <translation>Voeg de dagen toe die je wilt besteden, om te zien wat een dag en een uur waard zijn.</translation>
    </message>
    <message>
        <source>%1 over %2 days works out at %3 a day, %4 an hour.</source>
        <translation>%1 verdeeld over %2 dagen komt neer op %3 per dag, %4 per uur.</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / uur</translation>
    </message>
    <message>
        <source>%1 / day · %2 h day</source>
        <translation>%1 / dag · dag van %2 u</translation>
    </message>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 van %2 dagen</translation>
    </message>
    <message>
        <source>%1 days worked</source>
        <translation>%1 dagen gewerkt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Over by %1 days</source>
        <translation>%1 dagen overschreden</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>Nog %1 dagen</translation>
    </message>
    <message>
        <source>Worth %1 per hour so far</source>
        <translation>Tot nu toe %1 per uur waard</translation>
    </message>
    <message>
        <source>The agreed %1 days now work out at %2 per hour instead of %3</source>
        <translation>De afgesproken %1 dagen komen nu neer op %2 per uur in plaats van %3</translation>
    </message>
</context>
<context>
    <name>PayKind</name>
    <message>
        <source>Per hour</source>
        <translation>Per uur</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Per dag</translation>
    </message>
    <message>
        <source>Fixed total</source>
        <translation>Vast bedrag</translation>
    </message>
</context>
<context>
    <name>PayLine</name>
    <message>
        <source>%1 per hour · no budget</source>
        <translation>%1 per uur · geen budget</translation>
    </message>
    <message>
        <source>No rate set</source>
        <translation>Geen tarief ingesteld</translation>
    </message>
    <message>
        <source>%1 per day · no days agreed</source>
        <translation>%1 per dag · geen dagen afgesproken</translation>
    </message>
    <message>
        <source>Fixed · no budget set</source>
        <translation>Vast · geen budget ingesteld</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 overschreden</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Nog %1</translation>
    </message>
    <message>
        <source>%1 of %2 days · %3</source>
        <translation>%1 van %2 dagen · %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
</context>
<context>
    <name>Period</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Vorige week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Vorig jaar</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>Inside a sentence: No time counted today yet</extracomment>
        <translation>vandaag</translation>
    </message>
    <message>
        <source>this week</source>
        <extracomment>Inside a sentence: No time counted this week yet</extracomment>
        <translation>deze week</translation>
    </message>
    <message>
        <source>last week</source>
        <extracomment>Inside a sentence: No time counted last week yet</extracomment>
        <translation>vorige week</translation>
    </message>
    <message>
        <source>this month</source>
        <extracomment>Inside a sentence: No time counted this month yet</extracomment>
        <translation>deze maand</translation>
    </message>
    <message>
        <source>last month</source>
        <extracomment>Inside a sentence: No time counted last month yet</extracomment>
        <translation>vorige maand</translation>
    </message>
    <message>
        <source>this year</source>
        <extracomment>Inside a sentence: No time counted this year yet</extracomment>
        <translation>dit jaar</translation>
    </message>
    <message>
        <source>last year</source>
        <extracomment>Inside a sentence: No time counted last year yet</extracomment>
        <translation>vorig jaar</translation>
    </message>
    <message>
        <source>of all time</source>
        <extracomment>Inside a sentence: No time counted of all time yet</extracomment>
        <translation>in totaal</translation>
    </message>
</context>
<context>
    <name>PhaseFigures</name>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 van %2 dagen</translation>
    </message>
    <message>
        <source>Shared with 1 other project: name and apps change there too.</source>
        <translation>Gedeeld met 1 ander project: naam en apps veranderen daar ook.</translation>
    </message>
    <message>
        <source>Shared with %1 other projects: name and apps change there too.</source>
        <translation>Gedeeld met %1 andere projecten: naam en apps veranderen daar ook.</translation>
    </message>
</context>
<context>
    <name>PhaseTemplate</name>
    <message>
        <source>Film production</source>
        <translation>Filmproductie</translation>
    </message>
    <message>
        <source>Pre-production</source>
        <translation>Preproductie</translation>
    </message>
    <message>
        <source>Script and storyboard</source>
        <translation>Script en storyboard</translation>
    </message>
    <message>
        <source>Planning and crew</source>
        <translation>Planning en crew</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Opnames</translation>
    </message>
    <message>
        <source>Post-production</source>
        <translation>Postproductie</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Montage</translation>
    </message>
    <message>
        <source>Colour grading</source>
        <translation>Kleurcorrectie</translation>
    </message>
    <message>
        <source>Sound design</source>
        <translation>Geluidsontwerp</translation>
    </message>
    <message>
        <source>Motion graphics</source>
        <translation>Motion graphics</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>Oplevering</translation>
    </message>
    <message>
        <source>Web development</source>
        <translation>Webontwikkeling</translation>
    </message>
    <message>
        <source>Discovery</source>
        <translation>Verkenning</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Ontwerp</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Ontwikkeling</translation>
    </message>
    <message>
        <source>Testing and launch</source>
        <translation>Testen en lancering</translation>
    </message>
    <message>
        <source>Product development</source>
        <translation>Productontwikkeling</translation>
    </message>
    <message>
        <source>Research</source>
        <translation>Onderzoek</translation>
    </message>
    <message>
        <source>Prototyping</source>
        <translation>Prototypes</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Engineering</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lancering</translation>
    </message>
    <message>
        <source>Brand and graphic design</source>
        <translation>Merk- en grafisch ontwerp</translation>
    </message>
    <message>
        <source>Briefing and research</source>
        <translation>Briefing en onderzoek</translation>
    </message>
    <message>
        <source>Concepts</source>
        <translation>Concepten</translation>
    </message>
    <message>
        <source>Final artwork</source>
        <translation>Definitief ontwerp</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentatie</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Music and audio</source>
        <translation>Muziek en audio</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Productie</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>Mixen</translation>
    </message>
    <message>
        <source>Mastering</source>
        <translation>Mastering</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Writing and content</source>
        <translation>Tekst en content</translation>
    </message>
    <message>
        <source>Drafting</source>
        <translation>Concept schrijven</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publicatie</translation>
    </message>
    <message>
        <source>Marketing campaign</source>
        <translation>Marketingcampagne</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Rapportage</translation>
    </message>
    <message>
        <source>Architecture and 3D</source>
        <translation>Architectuur en 3D</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Concept</translation>
    </message>
    <message>
        <source>Modelling</source>
        <translation>Modelleren</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Renderen</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Advies</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>PlaceReliability</name>
    <message>
        <source>Reliable · read from Resolve&apos;s own log</source>
        <translation>Betrouwbaar · gelezen uit het eigen logboek van Resolve</translation>
    </message>
    <message>
        <source>Reliable · follows the project in front, also with several open</source>
        <translation>Betrouwbaar · volgt het project op de voorgrond, ook als er meerdere open zijn</translation>
    </message>
    <message>
        <source>Reliable · the app says which file is open</source>
        <translation>Betrouwbaar · de app meldt welk bestand open is</translation>
    </message>
    <message>
        <source>Depends on the app · uses its window and the file in it</source>
        <translation>Hangt af van de app · gebruikt het venster en het bestand daarin</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>groter dan %1 bytes</translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <source>No rate yet</source>
        <translation>Nog geen uurtarief</translation>
    </message>
    <message>
        <source>%1 / hour from %2</source>
        <translation>%1 / uur vanaf %2</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / uur</translation>
    </message>
    <message>
        <source>No day rate yet</source>
        <translation>Nog geen dagtarief</translation>
    </message>
    <message>
        <source>%1 / day from %2</source>
        <translation>%1 / dag vanaf %2</translation>
    </message>
    <message>
        <source>%1 / day</source>
        <translation>%1 / dag</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 totaal</translation>
    </message>
    <message>
        <source>No total yet</source>
        <translation>Nog geen totaal</translation>
    </message>
    <message>
        <source>File manager</source>
        <translation>Bestandsbeheer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>this month · today %1 · this week %2</source>
        <translation>deze maand · vandaag %1 · deze week %2</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>Its %1 of recorded time is deleted too. This can&apos;t be undone.</source>
        <translation>%1 aan bijgehouden tijd wordt ook verwijderd. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>QAction</name>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nieuw project</translation>
    </message>
    <message>
        <source>New Group…</source>
        <translation>Nieuwe groep…</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Worklark Help</source>
        <translation>Worklark-hulp</translation>
    </message>
    <message>
        <source>Email Support…</source>
        <translation>Support mailen…</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Hulp bij Worklark</translation>
    </message>
    <message>
        <source>Report a Bug…</source>
        <translation>Fout melden…</translation>
    </message>
    <message>
        <source>Recommend Worklark…</source>
        <translation>Worklark aanbevelen…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Voorwaarden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Afwezig</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>An update is ready</source>
        <translation>Er is een update klaar</translation>
    </message>
    <message>
        <source>Only programs that run through XWayland are seen, so most of your work is not counted by itself.</source>
        <translation>Alleen programma&apos;s die via XWayland draaien zijn zichtbaar, dus het meeste werk wordt niet vanzelf bijgehouden.</translation>
    </message>
    <message>
        <source>Windows and the front application are not seen, so nothing is counted by itself.</source>
        <translation>Vensters en de app op de voorgrond zijn niet zichtbaar, dus er wordt niets vanzelf bijgehouden.</translation>
    </message>
    <message>
        <source>Worklark follows GNOME (with its extension), KDE Plasma and wlroots compositors such as Sway, and every X11 desktop. You can still start and stop counting by hand.</source>
        <translation>Worklark volgt GNOME (met de extensie), KDE Plasma en wlroots-compositors zoals Sway, en elk X11-bureaublad. Je kunt het bijhouden nog steeds met de hand starten en stoppen.</translation>
    </message>
    <message>
        <source>Worklark cannot follow this desktop</source>
        <translation>Worklark kan dit bureaublad niet volgen</translation>
    </message>
    <message>
        <source>Backups (*.json)</source>
        <translation>Back-ups (*.json)</translation>
    </message>
    <message>
        <source>Backup:</source>
        <translation>Back-up:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Choose where Worklark keeps its backups, like a folder on your NAS or an external drive.</source>
        <translation>Kies waar Worklark zijn back-ups bewaart, zoals een map op je NAS of een externe schijf.</translation>
    </message>
    <message>
        <source>Back Up Here</source>
        <translation>Hier back-uppen</translation>
    </message>
    <message>
        <source>Choose a backup: a folder starting with “%1”, or the Worklark Backups folder for the newest one.</source>
        <translation>Kies een back-up: een map die begint met ‘%1’, of de map Worklark Backups voor de nieuwste.</translation>
    </message>
    <message>
        <source>Worklark can&apos;t restore this</source>
        <translation>Worklark kan dit niet terugzetten</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t restore the backup</source>
        <translation>Worklark kon de back-up niet terugzetten</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>Phone call</source>
        <translation>Telefoongesprek</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videogesprek</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Vergadering</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Reizen</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Other work</source>
        <translation>Ander werk</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>Minutes, short</comment>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Up to 12 hours</source>
        <translation>Tot 12 uur</translation>
    </message>
    <message>
        <source> – now</source>
        <translation> – nu</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Niets toegevoegd</translation>
    </message>
    <message>
        <source>That time was already counted.</source>
        <translation>Die tijd was al bijgehouden.</translation>
    </message>
    <message>
        <source> added: </source>
        <translation> toegevoegd: </translation>
    </message>
    <message>
        <source>To </source>
        <translation>Voor </translation>
    </message>
    <message>
        <source>. The rest was already counted.</source>
        <translation>. De rest was al bijgehouden.</translation>
    </message>
</context>
<context>
    <name>RoundsCard</name>
    <message>
        <source>Feedback took %1% of the time on this project.</source>
        <translation>Feedback kostte %1% van de tijd aan dit project.</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dagen</translation>
    </message>
    <message>
        <source>Start round %1</source>
        <translation>Ronde %1 starten</translation>
    </message>
    <message>
        <source>Start feedback round %1 from when?</source>
        <translation>Vanaf wanneer feedbackronde %1 starten?</translation>
    </message>
    <message>
        <source>Time on %1 from then on counts toward round %2. Forgot to start it? Pick the day the changes began.</source>
        <translation>Tijd aan %1 telt vanaf dan mee voor ronde %2. Vergeten te starten? Kies de dag waarop de wijzigingen begonnen.</translation>
    </message>
</context>
<context>
    <name>SessionEditor</name>
    <message>
        <source>Ends before it starts</source>
        <translation>Eindigt voordat het begint</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Remove Worklark</source>
        <translation>Worklark verwijderen</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>That project isn&apos;t in Worklark anymore.</source>
        <translation>Dat project staat niet meer in Worklark.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t start counting on %1.</source>
        <translation>Worklark kon %1 niet gaan bijhouden.</translation>
    </message>
    <message>
        <source>Counting on %1.</source>
        <translation>%1 wordt bijgehouden.</translation>
    </message>
    <message>
        <source>Worklark wasn&apos;t counting.</source>
        <translation>Worklark hield niets bij.</translation>
    </message>
    <message>
        <source>Stopped counting on %1.</source>
        <translation>Gestopt met bijhouden van %1.</translation>
    </message>
    <message>
        <source>Worklark isn&apos;t running.</source>
        <translation>Worklark is niet actief.</translation>
    </message>
    <message>
        <source>%1 today, worth %2.</source>
        <translation>%1 vandaag, %2 waard.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The running Worklark did not answer.</source>
        <translation>De actieve Worklark reageerde niet.</translation>
    </message>
</context>
<context>
    <name>SummaryData</name>
    <message>
        <source>Your hours</source>
        <translation>Je uren</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>No client</source>
        <translation>Geen klant</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>No time counted in this period.</source>
        <translation>Geen tijd bijgehouden in deze periode.</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Alles samen</translation>
    </message>
</context>
<context>
    <name>SummaryPdf</name>
    <message>
        <source>There is no private temporary folder.</source>
        <translation>Er is geen privé tijdelijke map.</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>De pagina kon niet worden getekend.</translation>
    </message>
</context>
<context>
    <name>SummaryText</name>
    <message>
        <source>Total: %1 · %2</source>
        <comment>Hours, then money</comment>
        <translation>Totaal: %1 · %2</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Geen klant</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>You</source>
        <translation>Jij</translation>
    </message>
    <message>
        <source>Someone who left</source>
        <translation>Iemand die is vertrokken</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>zojuist</translation>
    </message>
    <message>
        <source>%1 minute ago</source>
        <translation>%1 minuut geleden</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuut geleden</numerusform>
            <numerusform>%n minuten geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 hour ago</source>
        <translation>%1 uur geleden</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n uur geleden</numerusform>
            <numerusform>%n uur geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gisteren</translation>
    </message>
    <message>
        <source>%1 day ago</source>
        <translation>%1 dag geleden</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date %1</source>
        <translation>Bijgewerkt %1</translation>
    </message>
</context>
<context>
    <name>Tracker</name>
    <message>
        <source>Feedback round %1 started</source>
        <translation>Feedbackronde %1 gestart</translation>
    </message>
    <message>
        <source>Asking again in 10 minutes</source>
        <translation>Over 10 minuten opnieuw vragen</translation>
    </message>
    <message>
        <source>Still counting</source>
        <translation>Nog steeds aan het bijhouden</translation>
    </message>
    <message>
        <source>Now counting</source>
        <translation>Nu aan het bijhouden</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Niet achter de computer</translation>
    </message>
    <message>
        <source>%1 counts here now</source>
        <translation>%1 wordt hier nu bijgehouden</translation>
    </message>
    <message>
        <source>%1 closed, but %2 is still open.</source>
        <translation>%1 gesloten, maar %2 is nog open.</translation>
    </message>
    <message>
        <source>%1 closed, but %2 are still open.</source>
        <translation>%1 gesloten, maar %2 zijn nog open.</translation>
    </message>
    <message>
        <source>%1 closed. %2 is still open.</source>
        <translation>%1 gesloten. %2 is nog open.</translation>
    </message>
    <message>
        <source>%1 closed. %2 are still open.</source>
        <translation>%1 gesloten. %2 zijn nog open.</translation>
    </message>
    <message>
        <source>%1 is closed, and you&apos;ve been in %2 for %3 min. Was that for this project?</source>
        <translation>%1 is gesloten en je zit al %3 min in %2. Was dat voor dit project?</translation>
    </message>
    <message>
        <source>Recognised %1</source>
        <translation>%1 herkend</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Paused while you&apos;re away</source>
        <translation>Gepauzeerd terwijl je weg bent</translation>
    </message>
    <message>
        <source>Allow Worklark to see %1&apos;s tabs</source>
        <translation>Worklark de tabbladen van %1 laten zien</translation>
    </message>
    <message>
        <source>Paused on %1</source>
        <translation>Gepauzeerd bij %1</translation>
    </message>
    <message>
        <source>Paused: %1 is on another desktop</source>
        <translation>Gepauzeerd: %1 staat op een ander bureaublad</translation>
    </message>
    <message>
        <source>Paused while you&apos;re in %1</source>
        <translation>Gepauzeerd terwijl je in %1 zit</translation>
    </message>
    <message>
        <source>Waiting for one of its apps</source>
        <translation>Wacht op een van de apps</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list in a sentence: the first names joined by commas, then the last name</extracomment>
        <translation>%1 en %2</translation>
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
        <translation>Je projecten, klanten en uren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>The widget&apos;s data</source>
        <translation>De gegevens van de widget</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logboeken</translation>
    </message>
    <message>
        <source>Its menu entries and icon</source>
        <translation>De menu-items en het pictogram</translation>
    </message>
    <message>
        <source>Its links to the browsers and GNOME Shell</source>
        <translation>De koppelingen met de browsers en GNOME Shell</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Another Worklark is using this data folder but does not answer.</source>
        <translation>Een andere Worklark gebruikt deze gegevensmap maar reageert niet.</translation>
    </message>
</context>
<context>
    <name>wl::AccessibilityRow</name>
    <message>
        <source>Worklark can see which project is open</source>
        <translation>Worklark kan zien welk project open is</translation>
    </message>
    <message>
        <source>Allow Accessibility to follow your projects</source>
        <translation>Toegankelijkheid toestaan om je projecten te volgen</translation>
    </message>
    <message>
        <source>Let Worklark see which project is open</source>
        <translation>Worklark laten zien welk project open is</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Toestaan…</translation>
    </message>
</context>
<context>
    <name>wl::Account</name>
    <message>
        <source>Couldn&apos;t save your name. Try again in a moment.</source>
        <translation>Kan je naam niet opslaan. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the photo. Try again in a moment.</source>
        <translation>Kan de foto niet opslaan. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that. Try again in a moment.</source>
        <translation>Kan dat niet opslaan. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Try again in a moment.</source>
        <translation>%1 is niet bereikbaar. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Your account is deleted.</source>
        <translation>Je account is verwijderd.</translation>
    </message>
    <message>
        <source>You own a team. Delete the team first, then your account.</source>
        <translation>Je bent eigenaar van een team. Verwijder eerst het team en dan je account.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the account. Try again in a moment.</source>
        <translation>Kan het account niet verwijderen. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>That invite has expired. Ask for a new one.</source>
        <translation>Die uitnodiging is verlopen. Vraag om een nieuwe.</translation>
    </message>
    <message>
        <source>That invite was already used.</source>
        <translation>Die uitnodiging is al gebruikt.</translation>
    </message>
    <message>
        <source>That invite link doesn&apos;t work. Ask for a new one.</source>
        <translation>Die uitnodigingslink werkt niet. Vraag om een nieuwe.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Check your connection and try again.</source>
        <translation>%1 is niet bereikbaar. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an email address.</source>
        <translation>Dat lijkt geen e-mailadres.</translation>
    </message>
    <message>
        <source>That&apos;s a few codes in a row. Wait a bit and try again.</source>
        <translation>Dat zijn een paar codes achter elkaar. Wacht even en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send a code (%1). Try again in a moment.</source>
        <translation>Kan geen code versturen (%1). Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>That code isn&apos;t right. Check the email and try again.</source>
        <translation>Die code klopt niet. Controleer de e-mail en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>That code has expired. Send a new one.</source>
        <translation>Die code is verlopen. Vraag een nieuwe aan.</translation>
    </message>
    <message>
        <source>Couldn&apos;t sign in. Try again in a moment.</source>
        <translation>Kan niet inloggen. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>We need an email address to make your account. Try again and share it, or use your email.</source>
        <translation>We hebben een e-mailadres nodig om je account aan te maken. Probeer het opnieuw en deel het, of gebruik je e-mail.</translation>
    </message>
    <message>
        <source>Signing in didn&apos;t work. Try again, or use your email.</source>
        <translation>Inloggen is niet gelukt. Probeer het opnieuw of gebruik je e-mail.</translation>
    </message>
    <message>
        <source>Signing in took too long. Try again.</source>
        <translation>Inloggen duurde te lang. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 to join the team. Open the invite link again in a moment.</source>
        <translation>%1 is niet bereikbaar om lid te worden van het team. Open de uitnodigingslink zo opnieuw.</translation>
    </message>
    <message>
        <source>You&apos;re already in %1.</source>
        <translation>Je zit al in %1.</translation>
    </message>
    <message>
        <source>You joined %1.</source>
        <translation>Je bent lid geworden van %1.</translation>
    </message>
    <message>
        <source>You joined the team.</source>
        <translation>Je bent lid geworden van het team.</translation>
    </message>
    <message>
        <source>Only the team&apos;s owner or an admin can do that.</source>
        <translation>Alleen de eigenaar van het team of een beheerder kan dat doen.</translation>
    </message>
    <message>
        <source>They&apos;re already in the team.</source>
        <translation>Die persoon zit al in het team.</translation>
    </message>
    <message>
        <source>That&apos;s a lot of invites in a row. Try again tomorrow.</source>
        <translation>Dat zijn veel uitnodigingen achter elkaar. Probeer het morgen opnieuw.</translation>
    </message>
    <message>
        <source>The owner can&apos;t leave. Delete the team instead.</source>
        <translation>De eigenaar kan niet vertrekken. Verwijder in plaats daarvan het team.</translation>
    </message>
    <message>
        <source>Type the team&apos;s name exactly to delete it.</source>
        <translation>Typ de naam van het team precies over om het te verwijderen.</translation>
    </message>
    <message>
        <source>Give the team a name.</source>
        <translation>Geef het team een naam.</translation>
    </message>
    <message>
        <source>Add your name in your profile first, so the team knows who you are.</source>
        <translation>Voeg eerst je naam toe in je profiel, zodat het team weet wie je bent.</translation>
    </message>
    <message>
        <source>That didn&apos;t work. Try again in a moment.</source>
        <translation>Dat is niet gelukt. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>You were signed out. Sign in again in Settings.</source>
        <translation>Je bent uitgelogd. Log opnieuw in bij Instellingen.</translation>
    </message>
</context>
<context>
    <name>wl::AddTimeButton</name>
    <message>
        <source>Add time</source>
        <translation>Tijd toevoegen</translation>
    </message>
    <message>
        <source>Add time you worked without Worklark counting</source>
        <translation>Tijd toevoegen waarin je werkte zonder dat Worklark bijhield</translation>
    </message>
</context>
<context>
    <name>wl::AddToProjectButton</name>
    <message>
        <source>Add to project</source>
        <translation>Aan project toevoegen</translation>
    </message>
</context>
<context>
    <name>wl::AdminAccounts</name>
    <message>
        <source>email code</source>
        <translation>e-mailcode</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>just installed</source>
        <translation>net geïnstalleerd</translation>
    </message>
    <message>
        <source>Search email or name</source>
        <translation>E-mail of naam zoeken</translation>
    </message>
    <message>
        <source>An account is made the first time someone signs in (Apple, Google or an email code). Macs are where they&apos;re signed in. News means they said yes to news by email.</source>
        <translation>Een account ontstaat de eerste keer dat iemand inlogt (Apple, Google of een e-mailcode). Macs zijn waar iemand is ingelogd. Nieuws betekent dat iemand ja zei tegen nieuws per e-mail.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>sinds %1</translation>
    </message>
    <message>
        <source>seen %1</source>
        <translation>gezien %1</translation>
    </message>
    <message>
        <source>signs in with %1</source>
        <translation>logt in met %1</translation>
    </message>
    <message>
        <source>yes to news</source>
        <translation>ja tegen nieuws</translation>
    </message>
    <message>
        <source>A Mac</source>
        <translation>Een Mac</translation>
    </message>
    <message>
        <source>last %1</source>
        <translation>laatst %1</translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Macs</source>
        <translation>Macs</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Verloop</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>E-mail kopiëren</translation>
    </message>
    <message>
        <source>No accounts here.</source>
        <translation>Geen accounts hier.</translation>
    </message>
</context>
<context>
    <name>wl::AdminActivity</name>
    <message>
        <source>Email, Mac or ref code</source>
        <translation>E-mail, Mac of verwijzingscode</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Opzoeken</translation>
    </message>
    <message>
        <source>Back to problems</source>
        <translation>Terug naar problemen</translation>
    </message>
    <message>
        <source>Problems are downloads on a phone or PC (the Mac app won&apos;t open there) and bug reports. Likely bots are greyed out.</source>
        <translation>Problemen zijn downloads op een telefoon of pc (daar opent de Mac-app niet) en foutmeldingen. Waarschijnlijke bots zijn grijs.</translation>
    </message>
    <message>
        <source>Everything for %1</source>
        <translation>Alles voor %1</translation>
    </message>
    <message>
        <source>What went wrong in the last 30 days</source>
        <translation>Wat er de afgelopen 30 dagen misging</translation>
    </message>
    <message>
        <source>Nothing recorded for &quot;%1&quot;.</source>
        <translation>Niets vastgelegd voor ‘%1’.</translation>
    </message>
    <message>
        <source>Nothing went wrong in the last 30 days.</source>
        <translation>Er ging de afgelopen 30 dagen niets mis.</translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>via %1</translation>
    </message>
    <message>
        <source>country %1</source>
        <translation>land %1</translation>
    </message>
</context>
<context>
    <name>wl::AdminClient</name>
    <message>
        <source>Something went wrong (%1).</source>
        <translation>Er ging iets mis (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1.</source>
        <translation>Kan %1 niet bereiken.</translation>
    </message>
    <message>
        <source>Log in first.</source>
        <translation>Log eerst in.</translation>
    </message>
    <message>
        <source>Sign in to Worklark first.</source>
        <translation>Log eerst in bij Worklark.</translation>
    </message>
    <message>
        <source>Log in again.</source>
        <translation>Log opnieuw in.</translation>
    </message>
</context>
<context>
    <name>wl::AdminGrowth</name>
    <message>
        <source>Referral payouts</source>
        <translation>Uitbetalingen voor verwijzingen</translation>
    </message>
    <message>
        <source>Send the money by bank transfer, then press Mark as paid. Each friend who buys through someone&apos;s link gives them €2.50 credit (counted after 14 days, if the friend kept Worklark). From €25 they ask for it on their account page. Mark as paid emails them and you the statement.</source>
        <translation>Stuur het geld per bankoverschrijving en klik dan op Markeren als betaald. Elke vriend die via iemands link koopt, levert diegene € 2,50 tegoed op (geteld na 14 dagen, als de vriend Worklark heeft gehouden). Vanaf € 25 vraagt diegene het aan op de accountpagina. Markeren als betaald mailt hem en jou het overzicht.</translation>
    </message>
    <message>
        <source>Windows interest</source>
        <translation>Interesse in Windows</translation>
    </message>
    <message>
        <source>News list: accounts that said yes to news by email</source>
        <translation>Nieuwslijst: accounts die ja zeiden tegen nieuws per e-mail</translation>
    </message>
    <message>
        <source>Search email</source>
        <translation>E-mail zoeken</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Waitlist</source>
        <translation>Wachtlijst</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>CSV downloaden</translation>
    </message>
    <message>
        <source>Launch email</source>
        <translation>Lanceringsmail</translation>
    </message>
    <message>
        <source>Send the launch email</source>
        <translation>Lanceringsmail versturen</translation>
    </message>
    <message>
        <source>Sent %1 to %2? They and you get an email with the payout statement (PDF).</source>
        <translation>%1 naar %2 gestuurd? Jullie krijgen allebei een e-mail met het uitbetalingsoverzicht (pdf).</translation>
    </message>
    <message>
        <source>Mark as paid</source>
        <translation>Markeren als betaald</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Pdf-document (*.pdf)</translation>
    </message>
    <message>
        <source>asked %1</source>
        <translation>aangevraagd %1</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>betaald %1</translation>
    </message>
    <message>
        <source>People: 1 person who gave the site their email</source>
        <translation>Mensen: 1 persoon die de site een e-mailadres gaf</translation>
    </message>
    <message numerus="yes">
        <source>People: %n people who gave the site their email</source>
        <translation>
            <numerusform>Mensen: %n persoon die de site een e-mailadres gaf</numerusform>
            <numerusform>Mensen: %n mensen die de site een e-mailadres gaven</numerusform>
        </translation>
    </message>
    <message>
        <source>updates</source>
        <translation>updates</translation>
    </message>
    <message>
        <source>download link</source>
        <translation>downloadlink</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>through %1</source>
        <translation>via %1</translation>
    </message>
    <message>
        <source>asked for the link on a phone or PC</source>
        <translation>vroeg de link aan op een telefoon of pc</translation>
    </message>
    <message>
        <source>friend code %1</source>
        <translation>vriendcode %1</translation>
    </message>
    <message>
        <source>no launch email yet</source>
        <translation>nog geen lanceringsmail</translation>
    </message>
    <message>
        <source>had the launch email</source>
        <translation>kreeg de lanceringsmail</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Csv-bestand (*.csv)</translation>
    </message>
    <message>
        <source>Most votes from: %1</source>
        <translation>Meeste stemmen van: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people on the waitlist haven&apos;t had it yet.</source>
        <translation>
            <numerusform>%1 van %n persoon op de wachtlijst heeft hem nog niet gehad.</numerusform>
            <numerusform>%1 van %n mensen op de wachtlijst hebben hem nog niet gehad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n people on the waitlist have had it.</source>
        <translation>
            <numerusform>De %n persoon op de wachtlijst heeft hem gehad.</numerusform>
            <numerusform>Alle %n mensen op de wachtlijst hebben hem gehad.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy 1 address</source>
        <translation>1 adres kopiëren</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n addresses</source>
        <translation>
            <numerusform>%n adres kopiëren</numerusform>
            <numerusform>%n adressen kopiëren</numerusform>
        </translation>
    </message>
    <message>
        <source>Send the launch email to 1 person now? Each gets it once.</source>
        <translation>De lanceringsmail nu naar 1 persoon sturen? Iedereen krijgt hem één keer.</translation>
    </message>
    <message numerus="yes">
        <source>Send the launch email to %n people now? Each gets it once.</source>
        <translation>
            <numerusform>De lanceringsmail nu naar %n persoon sturen? Iedereen krijgt hem één keer.</numerusform>
            <numerusform>De lanceringsmail nu naar %n mensen sturen? Iedereen krijgt hem één keer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message numerus="yes">
        <source>Sent to %n people.</source>
        <translation>
            <numerusform>Verstuurd naar %n persoon.</numerusform>
            <numerusform>Verstuurd naar %n mensen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No payouts asked for yet.</source>
        <translation>Nog geen uitbetalingen aangevraagd.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Copy IBAN</source>
        <translation>IBAN kopiëren</translation>
    </message>
    <message>
        <source>paid</source>
        <translation>betaald</translation>
    </message>
    <message>
        <source>to pay</source>
        <translation>te betalen</translation>
    </message>
    <message>
        <source>Copy addresses</source>
        <translation>Adressen kopiëren</translation>
    </message>
    <message>
        <source>yes since %1</source>
        <translation>ja sinds %1</translation>
    </message>
    <message>
        <source>Nobody yet.</source>
        <translation>Nog niemand.</translation>
    </message>
    <message>
        <source>Nobody here yet.</source>
        <translation>Nog niemand hier.</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>E-mail kopiëren</translation>
    </message>
</context>
<context>
    <name>wl::AdminHome</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>Heeft je nodig</translation>
    </message>
    <message>
        <source>Downloads and Macs</source>
        <translation>Downloads en Macs</translation>
    </message>
    <message>
        <source>Downloads count once per visitor per day. A Mac counts as active when Worklark checked in; &quot;gone quiet&quot; means not for 30 days, which usually means it was removed.</source>
        <translation>Downloads tellen één keer per bezoeker per dag. Een Mac telt als actief als Worklark zich meldde; ‘stil geworden’ betekent 30 dagen niet, meestal is hij dan verwijderd.</translation>
    </message>
    <message>
        <source>Today: %1, no problems this week</source>
        <translation>Vandaag: %1, geen problemen deze week</translation>
    </message>
    <message>
        <source>Today: %1, %2 this week</source>
        <translation>Vandaag: %1, %2 deze week</translation>
    </message>
    <message numerus="yes">
        <source>%n want news</source>
        <translation>
            <numerusform>%n wil nieuws</numerusform>
            <numerusform>%n willen nieuws</numerusform>
        </translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Referrals owed</source>
        <translation>Verschuldigde verwijzingen</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Niets te betalen</translation>
    </message>
    <message>
        <source>1 payout to send</source>
        <translation>1 uitbetaling te versturen</translation>
    </message>
    <message numerus="yes">
        <source>%n payouts to send</source>
        <translation>
            <numerusform>%n uitbetaling te versturen</numerusform>
            <numerusform>%n uitbetalingen te versturen</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows votes</source>
        <translation>Windows-stemmen</translation>
    </message>
    <message numerus="yes">
        <source>%n this week</source>
        <translation>
            <numerusform>%n deze week</numerusform>
            <numerusform>%n deze week</numerusform>
        </translation>
    </message>
    <message>
        <source>Send %1 to %2</source>
        <translation>%1 naar %2 sturen</translation>
    </message>
    <message>
        <source>Referral payout, asked %1</source>
        <translation>Uitbetaling voor verwijzing, aangevraagd %1</translation>
    </message>
    <message>
        <source>%1 is full</source>
        <translation>%1 is vol</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people, %2 waiting</source>
        <translation>
            <numerusform>%1 van %n persoon, %2 wachtend</numerusform>
            <numerusform>%1 van %n mensen, %2 wachtend</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>1 more problem this week</source>
        <translation>nog 1 probleem deze week</translation>
    </message>
    <message numerus="yes">
        <source>%n more problems this week</source>
        <translation>
            <numerusform>nog %n probleem deze week</numerusform>
            <numerusform>nog %n problemen deze week</numerusform>
        </translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>Activiteit bekijken</translation>
    </message>
    <message>
        <source>Nothing. All calm.</source>
        <translation>Niets. Alles rustig.</translation>
    </message>
</context>
<context>
    <name>wl::AdminInbox</name>
    <message>
        <source>Mail sent to addresses at worklark.app, and bug reports from the app</source>
        <translation>Mail naar adressen bij worklark.app en foutmeldingen uit de app</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this message.</source>
        <translation>Kan dit bericht niet laden.</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Van %1 aan %2</translation>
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
        <translation>Kan %1 nu niet laden.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Niets hier.</translation>
    </message>
</context>
<context>
    <name>wl::AdminLogin</name>
    <message>
        <source>Log in once on this computer. It then opens straight away for 90 days.</source>
        <translation>Log één keer in op deze computer. Daarna opent het 90 dagen lang direct.</translation>
    </message>
    <message>
        <source>Admin password</source>
        <translation>Beheerderswachtwoord</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-cijferige code</translation>
    </message>
    <message>
        <source>Email me a code instead</source>
        <translation>Mail me liever een code</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>A code is on its way to your inbox.</source>
        <translation>Er is een code onderweg naar je inbox.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>Voer de code uit je authenticator-app in.</translation>
    </message>
    <message>
        <source>Sent. Check your inbox.</source>
        <translation>Verstuurd. Kijk in je inbox.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheer</translation>
    </message>
</context>
<context>
    <name>wl::AdminMacs</name>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Gone quiet</source>
        <translation>Stil geworden</translation>
    </message>
    <message>
        <source>A Mac shows an email address when it sent a bug report with one. Press Story to see everything that happened on it.</source>
        <translation>Een Mac toont een e-mailadres als hij een foutmelding met een adres stuurde. Klik op Verloop om alles te zien wat erop gebeurde.</translation>
    </message>
    <message>
        <source>1 Mac, from their daily check-in</source>
        <translation>1 Mac, volgens de dagelijkse melding</translation>
    </message>
    <message numerus="yes">
        <source>%n Macs, from their daily check-in</source>
        <translation>
            <numerusform>%n Mac, volgens de dagelijkse melding</numerusform>
            <numerusform>%n Macs, volgens de dagelijkse melding</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>First opened %1</source>
        <translation>Eerst geopend %1</translation>
    </message>
    <message>
        <source>last seen %1</source>
        <translation>laatst gezien %1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>gedownload %1</translation>
    </message>
    <message>
        <source>No Macs here yet.</source>
        <translation>Nog geen Macs hier.</translation>
    </message>
    <message>
        <source>quiet</source>
        <translation>stil</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Verloop</translation>
    </message>
</context>
<context>
    <name>wl::AdminPages</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Hier is nog niets.</translation>
    </message>
</context>
<context>
    <name>wl::AdminSection</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Macs</source>
        <translation>Macs</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activiteit</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>Groei</translation>
    </message>
</context>
<context>
    <name>wl::AdminTeams</name>
    <message>
        <source>A team&apos;s people limit is how many people it may have. Owners ask for more by mail: raise the limit here when an owner asks. Invites stop at the limit.</source>
        <translation>De personenlimiet van een team is hoeveel mensen het mag hebben. Eigenaren vragen per mail om meer: verhoog de limiet hier als een eigenaar erom vraagt. Uitnodigingen stoppen bij de limiet.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Mensen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people</source>
        <translation>
            <numerusform>%1 van %n persoon</numerusform>
            <numerusform>%1 van %n mensen</numerusform>
        </translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>sinds %1</translation>
    </message>
    <message>
        <source>How many people may %1 have?</source>
        <translation>Hoeveel mensen mag %1 hebben?</translation>
    </message>
    <message>
        <source>How many people may this team have?</source>
        <translation>Hoeveel mensen mag dit team hebben?</translation>
    </message>
    <message>
        <source>No teams yet.</source>
        <translation>Nog geen teams.</translation>
    </message>
    <message>
        <source>Change limit</source>
        <translation>Limiet wijzigen</translation>
    </message>
</context>
<context>
    <name>wl::AdminTexts</name>
    <message>
        <source>Probably a bot (opened the download link without pressing it, as %1)</source>
        <translation>Waarschijnlijk een bot (opende de downloadlink zonder erop te klikken, als %1)</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Downloaded on %1: the Mac app won&apos;t open there</source>
        <translation>Gedownload op %1: daar opent de Mac-app niet</translation>
    </message>
    <message>
        <source> (pressed %1)</source>
        <translation> (klikte op %1)</translation>
    </message>
    <message>
        <source>download it anyway</source>
        <translation>toch downloaden</translation>
    </message>
    <message>
        <source>Worklark %1 ran for the first time</source>
        <translation>Worklark %1 draaide voor het eerst</translation>
    </message>
    <message>
        <source>Bug report: %1</source>
        <translation>Foutmelding: %1</translation>
    </message>
    <message>
        <source> (with crash log)</source>
        <translation> (met crashlog)</translation>
    </message>
</context>
<context>
    <name>wl::AdminView</name>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Forget this computer</source>
        <translation>Deze computer vergeten</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheer</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Onderdeel</translation>
    </message>
    <message>
        <source>Flows on %1</source>
        <translation>Flows op %1</translation>
    </message>
    <message>
        <source>Two-step setup on %1</source>
        <translation>Tweestapsinstelling op %1</translation>
    </message>
</context>
<context>
    <name>wl::AppChip</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Choose which websites count</source>
        <translation>Kiezen welke websites meetellen</translation>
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
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Apps zoeken</translation>
    </message>
    <message>
        <source>Add work apps</source>
        <translation>Werk-apps toevoegen</translation>
    </message>
    <message>
        <source>Add helper apps</source>
        <translation>Hulp-apps toevoegen</translation>
    </message>
    <message>
        <source>Apps for %1</source>
        <translation>Apps voor %1</translation>
    </message>
    <message>
        <source>this phase</source>
        <translation>deze fase</translation>
    </message>
    <message>
        <source>Always ask in these apps</source>
        <translation>In deze apps altijd vragen</translation>
    </message>
    <message>
        <source>Opening one asks to start this project.</source>
        <translation>Bij openen wordt gevraagd of dit project moet starten.</translation>
    </message>
    <message>
        <source>Counted only while this project runs.</source>
        <translation>Wordt alleen bijgehouden terwijl dit project loopt.</translation>
    </message>
    <message>
        <source>Opening one moves the project into this phase.</source>
        <translation>Bij openen gaat het project naar deze fase.</translation>
    </message>
    <message>
        <source>Opening one always asks what you&apos;re working on.</source>
        <translation>Bij openen wordt altijd gevraagd waar je aan werkt.</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Nu open</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Alle apps</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Helper app in this project</source>
        <translation>Hulp-app in dit project</translation>
    </message>
    <message>
        <source>Work app in this project</source>
        <translation>Werk-app in dit project</translation>
    </message>
    <message>
        <source>No app called “%1”</source>
        <translation>Geen app met de naam ‘%1’</translation>
    </message>
</context>
<context>
    <name>wl::AppSuggestionCard</name>
    <message>
        <source>this project</source>
        <translation>dit project</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>%1 aan %2 toevoegen?</translation>
    </message>
    <message>
        <source>You keep switching between %1 and %2. Its time would count on this project too.</source>
        <translation>Je wisselt steeds tussen %1 en %2. De tijd daarin zou ook voor dit project tellen.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 toevoegen</translation>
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
        <translation>in apps %1, terwijl je achter je computer zat</translation>
    </message>
    <message>
        <source>Nothing yet. Worklark counts the app in front whenever you&apos;re at your computer, with or without a project.</source>
        <translation>Nog niets. Worklark houdt de app op de voorgrond bij wanneer je achter je computer zit, met of zonder project.</translation>
    </message>
</context>
<context>
    <name>wl::AskCard</name>
    <message numerus="yes">
        <source>%n calls on your phone to sort</source>
        <translation>
            <numerusform>%n gesprek op je telefoon in te delen</numerusform>
            <numerusform>%n gesprekken op je telefoon in te delen</numerusform>
        </translation>
    </message>
    <message>
        <source>Other project</source>
        <translation>Ander project</translation>
    </message>
    <message>
        <source>Not work</source>
        <translation>Geen werk</translation>
    </message>
</context>
<context>
    <name>wl::Asks</name>
    <message>
        <source>%1 call</source>
        <translation>%1-gesprek</translation>
    </message>
    <message>
        <source>Call with %1</source>
        <translation>Gesprek met %1</translation>
    </message>
</context>
<context>
    <name>wl::AwayCard</name>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes, count it</source>
        <translation>Ja, meetellen</translation>
    </message>
    <message>
        <source>You were away %1</source>
        <translation>Je was %1 weg</translation>
    </message>
    <message>
        <source>%1 – %2, during %3. Count this time?</source>
        <translation>%1 – %2, tijdens %3. Deze tijd meetellen?</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>dit project</translation>
    </message>
</context>
<context>
    <name>wl::BetaTag</name>
    <message>
        <source>Beta</source>
        <translation>Bèta</translation>
    </message>
</context>
<context>
    <name>wl::BreakCard</name>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Taking one</source>
        <translation>Doe ik</translation>
    </message>
</context>
<context>
    <name>wl::BudgetAlerts</name>
    <message>
        <source>%1 is over its %2 days</source>
        <translation>%1 is over zijn %2 dagen heen</translation>
    </message>
    <message>
        <source>You&apos;ve now worked %1 days on it. Time to talk to the client, or to wrap up.</source>
        <translation>Je hebt er nu %1 dagen aan gewerkt. Tijd om met de klant te praten, of om af te ronden.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 days</source>
        <translation>%1: %2 van %3 dagen</translation>
    </message>
    <message>
        <source>That&apos;s 80% of the days agreed. Good moment to check how much is left to do.</source>
        <translation>Dat is 80% van de afgesproken dagen. Een goed moment om te kijken hoeveel er nog te doen is.</translation>
    </message>
    <message>
        <source>Open Worklark to see where the time went.</source>
        <translation>Open Worklark om te zien waar de tijd is gebleven.</translation>
    </message>
    <message>
        <source>%1 is over budget</source>
        <translation>%1 heeft het budget overschreden</translation>
    </message>
    <message>
        <source>%1 is at 80% of its budget</source>
        <translation>%1 zit op 80% van het budget</translation>
    </message>
</context>
<context>
    <name>wl::BugReportSheet</name>
    <message>
        <source>Report a bug</source>
        <translation>Fout melden</translation>
    </message>
    <message>
        <source>Tell what happened; Worklark adds the version and your system so you don&apos;t have to.</source>
        <translation>Vertel wat er gebeurde; Worklark voegt de versie en je systeem zelf toe.</translation>
    </message>
    <message>
        <source>What happened?</source>
        <translation>Wat gebeurde er?</translation>
    </message>
    <message>
        <source>What did you expect instead? (optional)</source>
        <translation>Wat verwachtte je in plaats daarvan? (optioneel)</translation>
    </message>
    <message>
        <source>Attach Worklark&apos;s log of what it saw in your apps</source>
        <translation>Het logboek van Worklark bijvoegen van wat het in je apps zag</translation>
    </message>
    <message>
        <source>Attach the latest crash report (%1)</source>
        <translation>Het nieuwste crashrapport bijvoegen (%1)</translation>
    </message>
    <message>
        <source>Your email, if you&apos;d like a reply (optional)</source>
        <translation>Je e-mailadres, als je een antwoord wilt (optioneel)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Versturen…</translation>
    </message>
    <message>
        <source>Sent. Thank you!</source>
        <translation>Verstuurd. Bedankt!</translation>
    </message>
    <message>
        <source>Couldn&apos;t send it just now. The report is copied, so you can paste it into an email to %1.</source>
        <translation>Versturen lukte nu niet. Het rapport is gekopieerd, dus je kunt het in een e-mail aan %1 plakken.</translation>
    </message>
</context>
<context>
    <name>wl::CalendarView</name>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Go to this month</source>
        <translation>Naar deze maand</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
</context>
<context>
    <name>wl::CalendarWatcher</name>
    <message>
        <source>Calendar event</source>
        <translation>Agenda-afspraak</translation>
    </message>
</context>
<context>
    <name>wl::Celebration</name>
    <message>
        <source>Let&apos;s go</source>
        <translation>Aan de slag</translation>
    </message>
</context>
<context>
    <name>wl::ClientView</name>
    <message>
        <source>Delete client</source>
        <translation>Klant verwijderen</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Naam van klant</translation>
    </message>
    <message>
        <source>Name of the person you work with</source>
        <translation>Naam van je contactpersoon</translation>
    </message>
    <message>
        <source>For invoices and summaries</source>
        <translation>Voor facturen en overzichten</translation>
    </message>
    <message>
        <source>Address, VAT number, anything useful</source>
        <translation>Adres, btw-nummer, alles wat handig is</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Usual rate</source>
        <translation>Gebruikelijk tarief</translation>
    </message>
    <message>
        <source>Per hour</source>
        <translation>Per uur</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Per dag</translation>
    </message>
    <message>
        <source>/ hour</source>
        <translation>/ uur</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarief</translation>
    </message>
    <message>
        <source>/ day</source>
        <translation>/ dag</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Werkdag</translation>
    </message>
    <message>
        <source>Projects for %1 use it unless they have their own.</source>
        <translation>Projecten voor %1 gebruiken dit, tenzij ze een eigen tarief hebben.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>No projects yet. Link one from its page: the Add client button under its name.</source>
        <translation>Nog geen projecten. Koppel er een vanaf de projectpagina: de knop Klant toevoegen onder de naam.</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Gearchiveerd</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>Its projects and their hours stay; they just won&apos;t have a client.</source>
        <translation>De projecten en hun uren blijven; ze hebben alleen geen klant meer.</translation>
    </message>
    <message>
        <source>All clients</source>
        <translation>Alle klanten</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Edit Logo…</source>
        <translation>Logo bewerken…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Logo verwijderen</translation>
    </message>
    <message>
        <source>Delete client…</source>
        <translation>Klant verwijderen…</translation>
    </message>
</context>
<context>
    <name>wl::ClientsView</name>
    <message>
        <source>Clients</source>
        <translation>Klanten</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 project</translation>
    </message>
    <message>
        <source>No clients yet</source>
        <translation>Nog geen klanten</translation>
    </message>
    <message>
        <source>Add the people and companies you work for. Link projects to them, give them a rate once, and see over the months and years what each one brings in.</source>
        <translation>Voeg de mensen en bedrijven toe voor wie je werkt. Koppel projecten aan ze, stel één keer een tarief in en zie over de maanden en jaren wat elk oplevert.</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nieuwe klant</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n project</numerusform>
            <numerusform>%n projecten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::DataFileAlerts</name>
    <message>
        <source>Worklark couldn&apos;t read its data</source>
        <translation>Worklark kon zijn gegevens niet lezen</translation>
    </message>
    <message>
        <source>Nothing was deleted: the old file is kept at %1.</source>
        <translation>Er is niets verwijderd: het oude bestand staat in %1.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t save your data</source>
        <translation>Worklark kon je gegevens niet opslaan</translation>
    </message>
    <message>
        <source>%1 (%2). Worklark keeps your changes while it runs and tries again with every change.</source>
        <translation>%1 (%2). Worklark bewaart je wijzigingen zolang het draait en probeert het bij elke wijziging opnieuw.</translation>
    </message>
</context>
<context>
    <name>wl::DayDetail</name>
    <message>
        <source>%1 worked · 1 project</source>
        <translation>%1 gewerkt · 1 project</translation>
    </message>
    <message>
        <source>Nothing counted on %1.</source>
        <translation>Niets bijgehouden op %1.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessies</translation>
    </message>
    <message numerus="yes">
        <source>%1 worked · %n projects</source>
        <translation>
            <numerusform>%1 gewerkt · %n project</numerusform>
            <numerusform>%1 gewerkt · %n projecten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::DayStrip</name>
    <message>
        <source>Nothing counted yet today</source>
        <translation>Vandaag nog niets bijgehouden</translation>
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
        <translation>Nog niet aan een project toegewezen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>%1 – %2 · %3</source>
        <translation>%1 – %2 · %3</translation>
    </message>
    <message>
        <source>Forgot to say which project? Add the time here.</source>
        <translation>Vergeten welk project het was? Voeg de tijd hier toe.</translation>
    </message>
    <message>
        <source>Everything you did yesterday is on a project.</source>
        <translation>Alles wat je gisteren deed, staat bij een project.</translation>
    </message>
    <message>
        <source>Everything you did today is on a project.</source>
        <translation>Alles wat je vandaag deed, staat bij een project.</translation>
    </message>
</context>
<context>
    <name>wl::ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagescheiden waarden (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2</source>
        <translation>Kan %1 niet opslaan: %2</translation>
    </message>
    <message>
        <source>Export: summary as PDF, spreadsheet or text</source>
        <translation>Exporteren: overzicht als pdf, spreadsheet of tekst</translation>
    </message>
    <message>
        <source>Export as a spreadsheet</source>
        <translation>Exporteren als spreadsheet</translation>
    </message>
    <message>
        <source>Summary as PDF…</source>
        <translation>Overzicht als pdf…</translation>
    </message>
    <message>
        <source>Spreadsheet (CSV)…</source>
        <translation>Spreadsheet (CSV)…</translation>
    </message>
    <message>
        <source>Copy summary</source>
        <translation>Overzicht kopiëren</translation>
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
        <translation>Ochtendoverzicht</translation>
    </message>
    <message>
        <source>Each morning, how long you were at your computer yesterday.</source>
        <translation>Elke ochtend: hoe lang je gisteren achter je computer zat.</translation>
    </message>
    <message>
        <source>Break reminder</source>
        <translation>Pauzeherinnering</translation>
    </message>
    <message>
        <source>A gentle nudge after two hours at your computer.</source>
        <translation>Een zacht seintje na twee uur achter je computer.</translation>
    </message>
    <message>
        <source>Focus timer</source>
        <translation>Focustimer</translation>
    </message>
    <message>
        <source>Work in rounds with short breaks in between.</source>
        <translation>Werk in rondes met korte pauzes ertussen.</translation>
    </message>
    <message>
        <source>Helper apps</source>
        <translation>Hulp-apps</translation>
    </message>
    <message>
        <source>The file manager counts too, as do Firefox or Claude once you add them, and Worklark checks you&apos;re still working.</source>
        <translation>Bestandsbeheer telt ook mee, net als Firefox of Claude zodra je ze toevoegt, en Worklark controleert of je nog aan het werk bent.</translation>
    </message>
    <message>
        <source>Calls and meetings</source>
        <translation>Gesprekken en vergaderingen</translation>
    </message>
    <message>
        <source>In Zoom, Teams or Meet, a small card asks which project.</source>
        <translation>In Zoom, Teams of Meet vraagt een kleine kaart welk project het is.</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Track hours together, with up to five people.</source>
        <translation>Samen uren bijhouden, met maximaal vijf mensen.</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Worklark aanbevelen</translation>
    </message>
    <message>
        <source>Friends get 10% off, and you earn credit.</source>
        <translation>Vrienden krijgen 10% korting en jij verdient tegoed.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>wl::FinderChip</name>
    <message>
        <source>Always counts</source>
        <translation>Telt altijd mee</translation>
    </message>
    <message>
        <source>Finding and moving files is part of the work, so the file manager counts on every project</source>
        <translation>Bestanden zoeken en verplaatsen hoort bij het werk, dus bestandsbeheer telt bij elk project mee</translation>
    </message>
</context>
<context>
    <name>wl::FinishSheet</name>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dagen</translation>
    </message>
    <message>
        <source>You worked **%1** on it</source>
        <translation>Je hebt er **%1** aan gewerkt</translation>
    </message>
    <message>
        <source>, between %1 and %2</source>
        <translation>, tussen %1 en %2</translation>
    </message>
    <message>
        <source>You finished in **%1**, right on the %2 you planned.</source>
        <translation>Je was klaar in **%1**, precies de %2 die je had gepland.</translation>
    </message>
    <message>
        <source>You finished in **%1**, right on the %2 agreed.</source>
        <translation>Je was klaar in **%1**, precies de afgesproken %2.</translation>
    </message>
    <message>
        <source>You finished in **%1** instead of the %2 you planned, so each day earned **%3** instead of %4.</source>
        <translation>Je was klaar in **%1** in plaats van de geplande %2, dus elke dag leverde **%3** op in plaats van %4.</translation>
    </message>
    <message>
        <source>It took **%1** instead of the %2 you planned, so each day earned **%3** instead of %4.</source>
        <translation>Het kostte **%1** in plaats van de geplande %2, dus elke dag leverde **%3** op in plaats van %4.</translation>
    </message>
    <message>
        <source>You finished in **%1** instead of the %2 agreed. Billing the agreed days, each day worked earned **%3**.</source>
        <translation>Je was klaar in **%1** in plaats van de afgesproken %2. Als je de afgesproken dagen factureert, leverde elke gewerkte dag **%3** op.</translation>
    </message>
    <message>
        <source>It took **%1** instead of the %2 agreed. Those extra %3 are worth **%4** at your day rate, so it may be worth billing them.</source>
        <translation>Het kostte **%1** in plaats van de afgesproken %2. Die extra %3 zijn **%4** waard tegen je dagtarief, dus het kan de moeite waard zijn ze te factureren.</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Gewerkt</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Vast bedrag</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>Earned per day</source>
        <translation>Verdiend per dag</translation>
    </message>
    <message>
        <source>Day rate</source>
        <translation>Dagtarief</translation>
    </message>
    <message>
        <source>Agreed</source>
        <translation>Afgesproken</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarief</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / uur</translation>
    </message>
    <message>
        <source>Earned per hour</source>
        <translation>Verdiend per uur</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Van – tot</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Klaar!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Goed gedaan!</translation>
    </message>
    <message>
        <source>%1 is finished.</source>
        <translation>%1 is afgerond.</translation>
    </message>
    <message>
        <source>Keep it open</source>
        <translation>Open laten</translation>
    </message>
    <message>
        <source>Undo: the project goes back to your open projects</source>
        <translation>Ongedaan maken: het project gaat terug naar je open projecten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fasen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
</context>
<context>
    <name>wl::Focus</name>
    <message>
        <source>Time for a longer break</source>
        <translation>Tijd voor een langere pauze</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>Tijd voor een pauze</translation>
    </message>
    <message>
        <source>Break&apos;s over</source>
        <translation>Pauze voorbij</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes. Stand up, look away from the screen.</source>
        <translation>
            <numerusform>%n minuut. Sta op en kijk weg van het scherm.</numerusform>
            <numerusform>%n minuten. Sta op en kijk weg van het scherm.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Click to start the next %n minutes.</source>
        <translation>
            <numerusform>Klik om de volgende %n minuut te starten.</numerusform>
            <numerusform>Klik om de volgende %n minuten te starten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::FocusLine</name>
    <message>
        <source>Break&apos;s over</source>
        <translation>Pauze voorbij</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Focus %1 min</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Take your break now</source>
        <translation>Neem nu je pauze</translation>
    </message>
    <message>
        <source>Stop the focus timer</source>
        <translation>Focustimer stoppen</translation>
    </message>
    <message>
        <source>Skip the break</source>
        <translation>Pauze overslaan</translation>
    </message>
    <message numerus="yes">
        <source>Focus for %n minutes, then take a break</source>
        <translation>
            <numerusform>%n minuut focussen, dan pauze nemen</numerusform>
            <numerusform>%n minuten focussen, dan pauze nemen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::FoldButton</name>
    <message>
        <source>Fold</source>
        <translation>Inklappen</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>Uitklappen</translation>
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
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Welkom bij Worklark</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Hoe heet je?</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Moving from another computer? Restore a backup…</source>
        <translation>Over van een andere computer? Zet een back-up terug…</translation>
    </message>
    <message>
        <source>A few things Worklark does</source>
        <translation>Een paar dingen die Worklark doet</translation>
    </message>
    <message>
        <source>You can change all of this later in Settings.</source>
        <translation>Je kunt dit allemaal later wijzigen in Instellingen.</translation>
    </message>
    <message>
        <source>Now go and do some good work.</source>
        <translation>En nu: aan de slag en maak er iets moois van.</translation>
    </message>
</context>
<context>
    <name>wl::GroupIconPicker</name>
    <message>
        <source>Choose Image…</source>
        <translation>Afbeelding kiezen…</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Choose an image for %1</source>
        <translation>Kies een afbeelding voor %1</translation>
    </message>
</context>
<context>
    <name>wl::GroupView</name>
    <message>
        <source>Archived</source>
        <translation>Gearchiveerd</translation>
    </message>
    <message>
        <source>%1 %2, across 1 project</source>
        <translation>%1 %2, over 1 project</translation>
    </message>
    <message>
        <source>Change the icon</source>
        <translation>Pictogram wijzigen</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Groepsnaam</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nieuw project</translation>
    </message>
    <message>
        <source>No projects yet. New projects here start at this group&apos;s rate.</source>
        <translation>Nog geen projecten. Nieuwe projecten hier starten met het tarief van deze groep.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, across %n projects</source>
        <translation>
            <numerusform>%1 %2, over %n project</numerusform>
            <numerusform>%1 %2, over %n projecten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::GroupsPage</name>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 project</translation>
    </message>
    <message>
        <source>No groups yet</source>
        <translation>Nog geen groepen</translation>
    </message>
    <message>
        <source>Groups keep related projects together, like a channel you keep making videos for. Projects for a client are already together under Clients.</source>
        <translation>Groepen houden verwante projecten bij elkaar, zoals een kanaal waarvoor je steeds video&apos;s maakt. Projecten voor een klant staan al samen onder Klanten.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n project</numerusform>
            <numerusform>%n projecten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::HeadlineNumber</name>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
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
        <translation>1 opdracht</translation>
    </message>
    <message>
        <source>Your jobs take about as long as you sell them (%1).</source>
        <translation>Je opdrachten duren ongeveer zo lang als je ze verkoopt (%1).</translation>
    </message>
    <message>
        <source>On average your jobs take %1% longer than sold (%2). Worth adding to your next quote.</source>
        <translation>Gemiddeld duren je opdrachten %1% langer dan verkocht (%2). Goed om mee te nemen in je volgende offerte.</translation>
    </message>
    <message>
        <source>On average your jobs take %1% less time than sold (%2).</source>
        <translation>Gemiddeld duren je opdrachten %1% korter dan verkocht (%2).</translation>
    </message>
    <message>
        <source>How long jobs really take</source>
        <translation>Hoe lang opdrachten echt duren</translation>
    </message>
    <message>
        <source>%1 sold</source>
        <translation>%1 verkocht</translation>
    </message>
    <message>
        <source>%1 real</source>
        <translation>%1 werkelijk</translation>
    </message>
    <message numerus="yes">
        <source>%n jobs</source>
        <translation>
            <numerusform>%n opdracht</numerusform>
            <numerusform>%n opdrachten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::Loading</name>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
</context>
<context>
    <name>wl::LogoButton</name>
    <message>
        <source>Move, zoom, change or remove the logo</source>
        <translation>Het logo verplaatsen, zoomen, wijzigen of verwijderen</translation>
    </message>
    <message>
        <source>Add a logo: click, or drop an image here</source>
        <translation>Logo toevoegen: klik, of sleep hier een afbeelding naartoe</translation>
    </message>
    <message>
        <source>Edit the logo</source>
        <translation>Het logo bewerken</translation>
    </message>
    <message>
        <source>Add a logo</source>
        <translation>Logo toevoegen</translation>
    </message>
    <message>
        <source>Choose a logo for %1</source>
        <translation>Kies een logo voor %1</translation>
    </message>
    <message>
        <source>Edit Logo…</source>
        <translation>Logo bewerken…</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Logo kiezen…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Logo verwijderen</translation>
    </message>
</context>
<context>
    <name>wl::LogoEditor</name>
    <message>
        <source>No logo</source>
        <translation>Geen logo</translation>
    </message>
    <message>
        <source>Logo for %1</source>
        <translation>Logo voor %1</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Afbeelding kiezen…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Logo verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Drag to move it, slide or pinch to zoom.</source>
        <translation>Sleep om te verplaatsen, veeg of knijp om te zoomen.</translation>
    </message>
    <message>
        <source>Choose a logo for %1</source>
        <translation>Kies een logo voor %1</translation>
    </message>
</context>
<context>
    <name>wl::MainWindow</name>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klanten</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheer</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Gearchiveerd</translation>
    </message>
    <message>
        <source>Worklark</source>
        <translation>Worklark</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Worklark afsluiten</translation>
    </message>
    <message>
        <source>&amp;Worklark</source>
        <translation>&amp;Worklark</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Welkom bij Worklark</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nieuw project</translation>
    </message>
</context>
<context>
    <name>wl::MainWindowSheets</name>
    <message>
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>New in Worklark</source>
        <translation>Nieuw in Worklark</translation>
    </message>
    <message>
        <source>Plus a few things you might have missed.</source>
        <translation>Plus een paar dingen die je misschien hebt gemist.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Join %1?</source>
        <translation>Lid worden van %1?</translation>
    </message>
    <message>
        <source>%1 invited you.</source>
        <translation>%1 heeft je uitgenodigd.</translation>
    </message>
    <message>
        <source>Everyone in it sees your name and email. Its leaders see the hours you track on its projects.</source>
        <translation>Iedereen in het team ziet je naam en e-mailadres. De leiding ziet de uren die je op de projecten ervan bijhoudt.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Lid worden</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>wl::MenuBarExtra</name>
    <message>
        <source>Open Worklark</source>
        <translation>Worklark openen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Worklark afsluiten</translation>
    </message>
</context>
<context>
    <name>wl::MenuView</name>
    <message>
        <source>Switch to</source>
        <translation>Overschakelen naar</translation>
    </message>
    <message>
        <source>Start on</source>
        <translation>Beginnen aan</translation>
    </message>
    <message>
        <source>Other project…</source>
        <translation>Ander project…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Worklark openen</translation>
    </message>
    <message>
        <source>Add time: a call, a meeting</source>
        <translation>Tijd toevoegen: een gesprek, een vergadering</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Hulp krijgen</translation>
    </message>
    <message>
        <source>Email support…</source>
        <translation>Support mailen…</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Hulp bij Worklark</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hulppagina</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Worklark afsluiten</translation>
    </message>
</context>
<context>
    <name>wl::MonthlyChart</name>
    <message>
        <source>Per month</source>
        <translation>Per maand</translation>
    </message>
    <message>
        <source>Best: %1 · %2</source>
        <translation>Beste: %1 · %2</translation>
    </message>
    <message>
        <source>Average: %1 a month</source>
        <translation>Gemiddeld: %1 per maand</translation>
    </message>
</context>
<context>
    <name>wl::MoreInfo</name>
    <message>
        <source>More info</source>
        <translation>Meer info</translation>
    </message>
</context>
<context>
    <name>wl::NamingSheet</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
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
        <translation>Verkeerd project?</translation>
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
        <translation>Start als je een werk-app van een project opent</translation>
    </message>
    <message>
        <source>Give a project its work apps to begin</source>
        <translation>Geef een project zijn werk-apps om te beginnen</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Niet aan het bijhouden</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Stop this project</source>
        <translation>Dit project stoppen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start…</source>
        <translation>Starten…</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 vandaag</translation>
    </message>
</context>
<context>
    <name>wl::OverviewView</name>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>No time counted %1 yet. Open one of your work apps and Worklark asks which project to start.</source>
        <translation>Er is %1 nog geen tijd bijgehouden. Open een van je werk-apps en Worklark vraagt welk project moet starten.</translation>
    </message>
    <message>
        <source>Only the latest day</source>
        <translation>Alleen de laatste dag</translation>
    </message>
    <message>
        <source>Earlier days</source>
        <translation>Eerdere dagen</translation>
    </message>
    <message>
        <source>Projects %1</source>
        <translation>Projecten %1</translation>
    </message>
</context>
<context>
    <name>wl::Palette</name>
    <message>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranje</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Roze</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blauwgroen</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
</context>
<context>
    <name>wl::PayCard</name>
    <message>
        <source>Pay</source>
        <translation>Vergoeding</translation>
    </message>
    <message>
        <source>Use own rate</source>
        <translation>Eigen tarief gebruiken</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Uurtarief</translation>
    </message>
    <message>
        <source>/ hour</source>
        <translation>/ uur</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Werkdag</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>Day rate</source>
        <translation>Dagtarief</translation>
    </message>
    <message>
        <source>/ day</source>
        <translation>/ dag</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Using %1&apos;s rate</source>
        <translation>Tarief van %1 wordt gebruikt</translation>
    </message>
    <message>
        <source>Days agreed</source>
        <translation>Afgesproken dagen</translation>
    </message>
    <message>
        <source>Empty means no limit</source>
        <translation>Leeg betekent geen limiet</translation>
    </message>
    <message>
        <source>Days planned</source>
        <translation>Geplande dagen</translation>
    </message>
    <message>
        <source>Use %1&apos;s rate</source>
        <translation>Tarief van %1 gebruiken</translation>
    </message>
</context>
<context>
    <name>wl::PeriodMenu</name>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
</context>
<context>
    <name>wl::PeriodTile</name>
    <message>
        <source>Choose the period</source>
        <translation>Kies de periode</translation>
    </message>
</context>
<context>
    <name>wl::PhaseDetail</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>Working on this now</source>
        <translation>Hier nu mee bezig</translation>
    </message>
    <message>
        <source>Work on this now</source>
        <translation>Hier nu aan werken</translation>
    </message>
    <message>
        <source>No apps yet. Add the apps this part is done in, or pick it by hand when you start on it. The project&apos;s own apps stay as they are.</source>
        <translation>Nog geen apps. Voeg de apps toe waarin dit deel wordt gedaan, of kies het met de hand als je eraan begint. De eigen apps van het project blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>Using one of these moves %1 into %2.</source>
        <translation>Met een van deze apps gaat %1 naar fase %2.</translation>
    </message>
    <message>
        <source>the project</source>
        <translation>het project</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>App toevoegen</translation>
    </message>
    <message>
        <source>Remove %1 from %2</source>
        <translation>%1 uit %2 verwijderen</translation>
    </message>
    <message>
        <source>%1 sites:</source>
        <translation>Websites in %1:</translation>
    </message>
    <message>
        <source>like example.com</source>
        <translation>zoals example.com</translation>
    </message>
    <message>
        <source>Add a site</source>
        <translation>Website toevoegen</translation>
    </message>
    <message>
        <source>Sub-phases:</source>
        <translation>Subfasen:</translation>
    </message>
    <message>
        <source>Smaller parts, like Storyboarding or Colour grading:</source>
        <translation>Kleinere delen, zoals storyboard of kleurcorrectie:</translation>
    </message>
    <message>
        <source>Add sub-phase</source>
        <translation>Subfase toevoegen</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Uit dit project verwijderen</translation>
    </message>
    <message>
        <source>New part of %1</source>
        <translation>Nieuw deel van %1</translation>
    </message>
</context>
<context>
    <name>wl::PhasePicker</name>
    <message>
        <source>Not in a phase</source>
        <translation>Niet in een fase</translation>
    </message>
</context>
<context>
    <name>wl::PhaseQuestion</name>
    <message>
        <source>Which phase was this %1?</source>
        <translation>In welke fase viel dit: %1?</translation>
    </message>
    <message>
        <source>Filed under %1</source>
        <translation>Ingedeeld onder %1</translation>
    </message>
</context>
<context>
    <name>wl::PhaseSwitcher</name>
    <message>
        <source>Which phase?</source>
        <translation>Welke fase?</translation>
    </message>
    <message>
        <source>Which part of %1 you&apos;re working on</source>
        <translation>Aan welk deel van %1 je werkt</translation>
    </message>
    <message>
        <source>Worklark can&apos;t tell from the apps which part of %1 this is</source>
        <translation>Worklark kan aan de apps niet zien welk deel van %1 dit is</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Which phase is this?</source>
        <translation>Welke fase is dit?</translation>
    </message>
</context>
<context>
    <name>wl::PhasesCard</name>
    <message>
        <source>For productions with several parts, like pre-production, the shoot and the edit. Worklark sorts your time into each part by the apps you use, so afterwards you see what each part took. Most projects don&apos;t need this.</source>
        <translation>Voor producties met meerdere delen, zoals preproductie, opnames en montage. Worklark deelt je tijd per deel in aan de hand van de apps die je gebruikt, zodat je achteraf ziet wat elk deel kostte. De meeste projecten hebben dit niet nodig.</translation>
    </message>
    <message>
        <source>Turn on with a template…</source>
        <translation>Inschakelen met een sjabloon…</translation>
    </message>
    <message>
        <source>Your phases</source>
        <translation>Je fasen</translation>
    </message>
    <message>
        <source>New phase…</source>
        <translation>Nieuwe fase…</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fasen</translation>
    </message>
    <message>
        <source>Add phase</source>
        <translation>Fase toevoegen</translation>
    </message>
    <message>
        <source>From a template…</source>
        <translation>Uit een sjabloon…</translation>
    </message>
    <message>
        <source>Turn off phases for this project</source>
        <translation>Fasen uitschakelen voor dit project</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Work on this now</source>
        <translation>Hier nu aan werken</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Uit dit project verwijderen</translation>
    </message>
    <message>
        <source>Time in apps none of the phases has. Click a session in Recent work to give it a phase.</source>
        <translation>Tijd in apps die bij geen enkele fase horen. Klik op een sessie in Recent werk om er een fase aan te geven.</translation>
    </message>
    <message>
        <source>Not in a phase</source>
        <translation>Niet in een fase</translation>
    </message>
    <message>
        <source>New phase</source>
        <translation>Nieuwe fase</translation>
    </message>
</context>
<context>
    <name>wl::PhoneCallsRow</name>
    <message>
        <source>More about phone calls</source>
        <translation>Meer over telefoongesprekken</translation>
    </message>
    <message>
        <source>Latest call that reached this computer: %1.</source>
        <translation>Laatste gesprek dat deze computer bereikte: %1.</translation>
    </message>
    <message>
        <source>No calls have reached this computer since you turned this on.</source>
        <translation>Er hebben deze computer geen gesprekken bereikt sinds je dit hebt ingeschakeld.</translation>
    </message>
    <message>
        <source>Calls on your Android phone reach this computer through KDE Connect, while both run and are paired. KDE Connect tells when a call rings, not when it ends: a call ends when you&apos;re back at this computer. For a call that has to be counted, use Add time in the tray menu and pick Phone call. Calls shorter than a minute, or that come in more than an hour after they ended, aren&apos;t asked about.</source>
        <translation>Gesprekken op je Android-telefoon komen via KDE Connect op deze computer, zolang beide draaien en gekoppeld zijn. KDE Connect meldt wanneer een gesprek overgaat, niet wanneer het eindigt: een gesprek eindigt wanneer je terug bent bij deze computer. Gebruik voor een gesprek dat moet worden bijgehouden Tijd toevoegen in het systeemvakmenu en kies Telefoongesprek. Gesprekken korter dan een minuut, of die meer dan een uur na afloop binnenkomen, worden niet gevraagd.</translation>
    </message>
    <message>
        <source>**What Worklark reads:** from each call only when it rang, was answered or was missed, the number and the name your phone shares. Never what was said, your messages, photos, mail or files. The calls of the last day are kept in Worklark&apos;s own data folder, and nothing leaves this computer.</source>
        <translation>**Wat Worklark leest:** van elk gesprek alleen wanneer het overging, werd aangenomen of werd gemist, het nummer en de naam die je telefoon doorgeeft. Nooit wat er gezegd is, je berichten, foto&apos;s, mail of bestanden. De gesprekken van de laatste dag blijven in Worklarks eigen gegevensmap, en niets verlaat deze computer.</translation>
    </message>
    <message>
        <source>GSConnect runs, but it tells other programs nothing about calls, so none can be asked about. KDE Connect does: install it (the kdeconnect package) in place of GSConnect and pair your phone with it.</source>
        <translation>GSConnect draait, maar vertelt andere programma&apos;s niets over gesprekken, dus er kan naar geen enkel gevraagd worden. KDE Connect doet dat wel: installeer het (het pakket kdeconnect) in plaats van GSConnect en koppel je telefoon ermee.</translation>
    </message>
    <message>
        <source>KDE Connect isn&apos;t running, so no calls on your phone can be asked about. Install KDE Connect (the kdeconnect package) and the KDE Connect app on your Android phone, then pair the two.</source>
        <translation>KDE Connect draait niet, dus er kan naar geen enkel gesprek op je telefoon gevraagd worden. Installeer KDE Connect (het pakket kdeconnect) en de KDE Connect-app op je Android-telefoon en koppel ze.</translation>
    </message>
    <message>
        <source>KDE Connect runs, but no phone is paired with it. Pair your phone in KDE Connect&apos;s settings.</source>
        <translation>KDE Connect draait, maar er is geen telefoon mee gekoppeld. Koppel je telefoon in de instellingen van KDE Connect.</translation>
    </message>
</context>
<context>
    <name>wl::ProfilePhotoArea</name>
    <message>
        <source>Choose a photo of yourself</source>
        <translation>Kies een foto van jezelf</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Drag the photo to place it</source>
        <translation>Sleep de foto om hem te plaatsen</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>Foto verwijderen</translation>
    </message>
    <message>
        <source>Change the photo</source>
        <translation>Foto wijzigen</translation>
    </message>
    <message>
        <source>Add a photo</source>
        <translation>Foto toevoegen</translation>
    </message>
    <message>
        <source>Choose another photo</source>
        <translation>Andere foto kiezen</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Foto toevoegen</translation>
    </message>
</context>
<context>
    <name>wl::ProfileSheet</name>
    <message>
        <source>Your profile</source>
        <translation>Je profiel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Your full name</source>
        <translation>Je volledige naam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Your teams see your name and photo. Nothing else about you.</source>
        <translation>Je teams zien je naam en foto. Verder niets over jou.</translation>
    </message>
    <message>
        <source>Your name and photo stay on this computer.</source>
        <translation>Je naam en foto blijven op deze computer.</translation>
    </message>
    <message>
        <source>Sign in to share your name and photo with your teams…</source>
        <translation>Log in om je naam en foto met je teams te delen…</translation>
    </message>
</context>
<context>
    <name>wl::ProjectChooser</name>
    <message>
        <source>Choose a project</source>
        <translation>Kies een project</translation>
    </message>
</context>
<context>
    <name>wl::ProjectList</name>
    <message>
        <source>Search projects, clients or groups</source>
        <translation>Projecten, klanten of groepen zoeken</translation>
    </message>
    <message>
        <source>Show one client or group</source>
        <translation>Eén klant of groep tonen</translation>
    </message>
    <message>
        <source>Show all projects</source>
        <translation>Alle projecten tonen</translation>
    </message>
    <message>
        <source>All projects</source>
        <translation>Alle projecten</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klanten</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>More projects</source>
        <translation>Meer projecten</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Geen klant</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>No open projects here</source>
        <translation>Hier geen open projecten</translation>
    </message>
    <message>
        <source>No project called “%1”</source>
        <translation>Geen project met de naam ‘%1’</translation>
    </message>
</context>
<context>
    <name>wl::ProjectMenu</name>
    <message>
        <source>Delete project…</source>
        <translation>Project verwijderen…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Naam wijzigen…</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Naam van project wijzigen</translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation>Naar groep verplaatsen</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Geen groep</translation>
    </message>
    <message>
        <source>New group…</source>
        <translation>Nieuwe groep…</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Uit archief halen</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiveren</translation>
    </message>
    <message>
        <source>Shared by %1</source>
        <translation>Gedeeld door %1</translation>
    </message>
    <message>
        <source>Share with team</source>
        <translation>Delen met team</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Niet gedeeld</translation>
    </message>
</context>
<context>
    <name>wl::ProjectView</name>
    <message>
        <source>Opening one of these asks whether to start %1.</source>
        <translation>Bij het openen van een van deze wordt gevraagd of %1 moet starten.</translation>
    </message>
    <message>
        <source>Counted only while %1 is running. Click a browser to choose which websites count.</source>
        <translation>Wordt alleen bijgehouden terwijl %1 loopt. Klik op een browser om te kiezen welke websites meetellen.</translation>
    </message>
    <message>
        <source>Recent work</source>
        <translation>Recent werk</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Gearchiveerd</translation>
    </message>
    <message>
        <source>Its hours are kept. It won&apos;t ask to start when its apps open.</source>
        <translation>De uren blijven bewaard. Er wordt niet meer gevraagd om het te starten als de apps ervan opengaan.</translation>
    </message>
    <message>
        <source>See summary</source>
        <translation>Overzicht bekijken</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Uit archief halen</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projectnaam</translation>
    </message>
    <message>
        <source>The client this work is for</source>
        <translation>De klant voor wie dit werk is</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Vergoeding</translation>
    </message>
    <message>
        <source>Work apps</source>
        <translation>Werk-apps</translation>
    </message>
    <message>
        <source>Helper apps</source>
        <translation>Hulp-apps</translation>
    </message>
    <message>
        <source>Recognised as</source>
        <translation>Herkend als</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fasen</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nieuw project</translation>
    </message>
    <message>
        <source>Add client</source>
        <translation>Klant toevoegen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>App toevoegen</translation>
    </message>
    <message>
        <source>When one of these is open in a work app, Worklark knows it&apos;s this project and doesn&apos;t ask. Remove one it got wrong.</source>
        <translation>Als een van deze open is in een werk-app, weet Worklark dat het om dit project gaat en vraagt het niets. Verwijder er een die verkeerd is.</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>%1 vergeten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Finish project</source>
        <translation>Project afronden</translation>
    </message>
    <message>
        <source>Mark this project as done and see how it went</source>
        <translation>Dit project als klaar markeren en zien hoe het ging</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop this project</source>
        <translation>Dit project stoppen</translation>
    </message>
    <message>
        <source>Start counting this project now</source>
        <translation>Dit project nu gaan bijhouden</translation>
    </message>
    <message>
        <source>Delete project and its hours</source>
        <translation>Project en de uren ervan verwijderen</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nieuwe klant</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Geen klant</translation>
    </message>
    <message>
        <source>New client…</source>
        <translation>Nieuwe klant…</translation>
    </message>
</context>
<context>
    <name>wl::ProjectsPage</name>
    <message>
        <source>Archived</source>
        <translation>Gearchiveerd</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>Nothing archived</source>
        <translation>Niets gearchiveerd</translation>
    </message>
    <message>
        <source>No projects in progress</source>
        <translation>Geen lopende projecten</translation>
    </message>
    <message>
        <source>Finished projects go here with their hours. Archive one from its menu, or drag it onto Archived in the sidebar.</source>
        <translation>Afgeronde projecten komen hier met hun uren. Archiveer er een via het menu, of sleep het naar Gearchiveerd in de zijbalk.</translation>
    </message>
    <message>
        <source>Start one with New project at the bottom of the sidebar.</source>
        <translation>Begin er een met Nieuw project onderaan de zijbalk.</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nieuw project</translation>
    </message>
</context>
<context>
    <name>wl::QuestionCard</name>
    <message>
        <source>%1 is open</source>
        <translation>%1 is open</translation>
    </message>
    <message>
        <source>What are you working on?</source>
        <translation>Waar werk je aan?</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 vandaag</translation>
    </message>
    <message>
        <source>Another project</source>
        <translation>Een ander project</translation>
    </message>
    <message>
        <source>Or start something new</source>
        <translation>Of begin iets nieuws</translation>
    </message>
    <message>
        <source>New project name</source>
        <translation>Naam nieuw project</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Geen groep</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Worklark openen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>wl::QuickAdd</name>
    <message>
        <source>Add time</source>
        <translation>Tijd toevoegen</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Terug naar het menu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>wl::RecapCard</name>
    <message>
        <source>Only time you&apos;re using your computer counts. Closing the lid or stepping away stops it.</source>
        <translation>Alleen tijd waarin je je computer gebruikt telt mee. De klep dichtdoen of weglopen stopt het.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Minder</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Meer info</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Begrepen</translation>
    </message>
</context>
<context>
    <name>wl::RecommendButton</name>
    <message>
        <source>Recommend Worklark</source>
        <translation>Worklark aanbevelen</translation>
    </message>
</context>
<context>
    <name>wl::RecommendPopover</name>
    <message>
        <source>Copy link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>E-mail…</translation>
    </message>
    <message>
        <source>So far: %1 from 1 friend.</source>
        <translation>Tot nu toe: %1 van 1 vriend.</translation>
    </message>
    <message>
        <source>So far: %1 from %2 friends.</source>
        <translation>Tot nu toe: %1 van %2 vrienden.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Meer info</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Worklark aanbevelen</translation>
    </message>
    <message>
        <source>Friends get 10% off. You get €2.50 for each one who buys.</source>
        <translation>Vrienden krijgen 10% korting. Jij krijgt € 2,50 voor elke vriend die koopt.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Delen…</translation>
    </message>
    <message>
        <source>Your credit adds up and is paid out by bank transfer once it reaches €25. You ask for the payout on your account page.</source>
        <translation>Je tegoed loopt op en wordt per bankoverschrijving uitbetaald zodra het € 25 bereikt. Je vraagt de uitbetaling aan op je accountpagina.</translation>
    </message>
    <message>
        <source>See your earnings</source>
        <translation>Je verdiensten bekijken</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
</context>
<context>
    <name>wl::RemoveView</name>
    <message>
        <source>Remove Worklark</source>
        <translation>Worklark verwijderen</translation>
    </message>
    <message>
        <source>This is everything Worklark put on this computer. It all goes, and Worklark moves to the Trash and quits.</source>
        <translation>Dit is alles wat Worklark op deze computer heeft gezet. Het gaat allemaal weg, en Worklark gaat naar de prullenbak en sluit af.</translation>
    </message>
    <message>
        <source>Keep my hours, in case I install Worklark again</source>
        <translation>Mijn uren bewaren, voor het geval ik Worklark opnieuw installeer</translation>
    </message>
    <message>
        <source>Your backups in “%1” stay where they are.</source>
        <translation>Je back-ups in ‘%1’ blijven waar ze zijn.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Its start at login and its keyring entries</source>
        <translation>Automatisch starten bij inloggen en de sleutelbosvermeldingen</translation>
    </message>
    <message>
        <source>Remove Worklark and my hours</source>
        <translation>Worklark en mijn uren verwijderen</translation>
    </message>
    <message>
        <source>Remove your hours too?</source>
        <translation>Ook je uren verwijderen?</translation>
    </message>
    <message>
        <source>Every hour Worklark counted on this computer is deleted. Your backups stay where they are.</source>
        <translation>Elk uur dat Worklark op deze computer telde, wordt verwijderd. Je back-ups blijven waar ze zijn.</translation>
    </message>
    <message>
        <source>Remove My Hours</source>
        <translation>Mijn uren verwijderen</translation>
    </message>
</context>
<context>
    <name>wl::ReviewCard</name>
    <message>
        <source>Enjoying Worklark?</source>
        <translation>Bevalt Worklark je?</translation>
    </message>
    <message>
        <source>A short review on Trustpilot helps other creatives find it.</source>
        <translation>Een korte review op Trustpilot helpt andere creatieven het te vinden.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Leave a review</source>
        <translation>Review schrijven</translation>
    </message>
    <message>
        <source>Something not right? Tell us</source>
        <translation>Klopt er iets niet? Laat het ons weten</translation>
    </message>
    <message>
        <source>Feedback on Worklark</source>
        <translation>Feedback over Worklark</translation>
    </message>
</context>
<context>
    <name>wl::RoundCard</name>
    <message>
        <source>Now on %1</source>
        <translation>Nu bij %1</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>dit project</translation>
    </message>
    <message>
        <source>Got feedback from the client? Start round %1 and Worklark shows what the changes take.</source>
        <translation>Feedback van de klant gekregen? Start ronde %1 en Worklark laat zien wat de wijzigingen kosten.</translation>
    </message>
    <message>
        <source>Yes, start round %1</source>
        <translation>Ja, ronde %1 starten</translation>
    </message>
    <message>
        <source>No, just carry on</source>
        <translation>Nee, gewoon doorgaan</translation>
    </message>
    <message numerus="yes">
        <source>Back after %n days. Feedback round %1?</source>
        <translation>
            <numerusform>Terug na %n dag. Feedbackronde %1?</numerusform>
            <numerusform>Terug na %n dagen. Feedbackronde %1?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::RoundsCard</name>
    <message>
        <source>Feedback rounds</source>
        <translation>Feedbackrondes</translation>
    </message>
    <message>
        <source>Got feedback from the client? Start a round, and Worklark shows how much time each round of changes takes.</source>
        <translation>Feedback van de klant gekregen? Start een ronde en Worklark laat zien hoeveel tijd elke wijzigingsronde kost.</translation>
    </message>
    <message>
        <source>Remove this round</source>
        <translation>Deze ronde verwijderen</translation>
    </message>
</context>
<context>
    <name>wl::RoundsStartDialog</name>
    <message>
        <source>From now</source>
        <translation>Vanaf nu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>wl::SessionEditor</name>
    <message>
        <source>Add time</source>
        <translation>Tijd toevoegen</translation>
    </message>
    <message>
        <source>Edit time</source>
        <translation>Tijd bewerken</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>Other day…</source>
        <translation>Andere dag…</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Hoe lang</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Added by hand</source>
        <translation>Met de hand toegevoegd</translation>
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
        <translation>nu</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Counting now</source>
        <translation>Nu aan het bijhouden</translation>
    </message>
    <message>
        <source>Click to change or delete</source>
        <translation>Klik om te wijzigen of te verwijderen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bewerken…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>wl::SettingsTexts</name>
    <message>
        <source>Receiving %1 of %2 sessions</source>
        <translation>%1 van %2 sessies ontvangen</translation>
    </message>
    <message>
        <source>now</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>over 1 minuut</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>over %n minuut</numerusform>
            <numerusform>over %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 hour</source>
        <translation>over 1 uur</translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>over %n uur</numerusform>
            <numerusform>over %n uur</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second ago</source>
        <translation>1 seconde geleden</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n seconde geleden</numerusform>
            <numerusform>%n seconden geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 minuut geleden</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuut geleden</numerusform>
            <numerusform>%n minuten geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 uur geleden</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n uur geleden</numerusform>
            <numerusform>%n uur geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gisteren</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 dag geleden</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>vorige week</translation>
    </message>
    <message>
        <source>1 week ago</source>
        <translation>1 week geleden</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n week geleden</numerusform>
            <numerusform>%n weken geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>vorige maand</translation>
    </message>
    <message>
        <source>1 month ago</source>
        <translation>1 maand geleden</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n maand geleden</numerusform>
            <numerusform>%n maanden geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>vorig jaar</translation>
    </message>
    <message>
        <source>1 year ago</source>
        <translation>1 jaar geleden</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n jaar geleden</numerusform>
            <numerusform>%n jaar geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Laatste back-up %1</translation>
    </message>
    <message>
        <source>Syncing… Sign in on your other computers too.</source>
        <translation>Synchroniseren… Log ook in op je andere computers.</translation>
    </message>
    <message>
        <source>Syncing… with %1.</source>
        <translation>Synchroniseren met %1…</translation>
    </message>
    <message>
        <source>Synced %1. Sign in on your other computers too.</source>
        <translation>Gesynchroniseerd %1. Log ook in op je andere computers.</translation>
    </message>
    <message>
        <source>Synced %1 with %2.</source>
        <translation>Gesynchroniseerd %1 met %2.</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>Right away</source>
        <translation>Meteen</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 seconden</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 seconden</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuten</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>%1 min focus, %2 min break</source>
        <translation>%1 min focus, %2 min pauze</translation>
    </message>
    <message>
        <source>After %1 without a break</source>
        <translation>Na %1 zonder pauze</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Currency %1</source>
        <translation>Valuta %1</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>Even nakijken</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Nog geen back-up</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>Worklark %1 is beschikbaar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>%1 earned from 1 friend</source>
        <translation>%1 verdiend via 1 vriend</translation>
    </message>
    <message>
        <source>%1, %2 paid out.</source>
        <translation>%1, %2 uitbetaald.</translation>
    </message>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Alles is geregeld.</translation>
    </message>
    <message>
        <source>You&apos;re all set, %1.</source>
        <translation>Alles is geregeld, %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 earned from %n friends</source>
        <translation>
            <numerusform>%1 verdiend via %n vriend</numerusform>
            <numerusform>%1 verdiend via %n vrienden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::SettingsView</name>
    <message>
        <source>You</source>
        <translation>Jij</translation>
    </message>
    <message>
        <source>Stop always asking in %1</source>
        <translation>Niet meer altijd vragen in %1</translation>
    </message>
    <message>
        <source>Open Worklark at login</source>
        <translation>Worklark openen bij inloggen</translation>
    </message>
    <message>
        <source>Show in the taskbar</source>
        <translation>Tonen in de taakbalk</translation>
    </message>
    <message>
        <source>Floating timer</source>
        <translation>Zwevende timer</translation>
    </message>
    <message>
        <source>Same as my computer</source>
        <translation>Zelfde als mijn computer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away for</source>
        <translation>Pauzeren als ik weg ben voor</translation>
    </message>
    <message>
        <source>When you&apos;re back, Worklark asks whether to count it.</source>
        <translation>Als je terug bent, vraagt Worklark of het moet meetellen.</translation>
    </message>
    <message>
        <source>Count time per app, also without a project</source>
        <translation>Tijd per app bijhouden, ook zonder project</translation>
    </message>
    <message>
        <source>Fills the Apps list in the sidebar.</source>
        <translation>Vult de lijst Apps in de zijbalk.</translation>
    </message>
    <message>
        <source>Ask which project when I open a work app</source>
        <translation>Vragen welk project als ik een werk-app open</translation>
    </message>
    <message>
        <source>Ask which project a call is for</source>
        <translation>Vragen voor welk project een gesprek is</translation>
    </message>
    <message>
        <source>Ask about calendar events when they end</source>
        <translation>Naar agenda-afspraken vragen als ze eindigen</translation>
    </message>
    <message>
        <source>Ask about calls on my phone</source>
        <translation>Naar gesprekken op mijn telefoon vragen</translation>
    </message>
    <message>
        <source>A nice extra, not something to count on.</source>
        <translation>Een leuke extra, niet iets om op te rekenen.</translation>
    </message>
    <message>
        <source>Ask about emails and documents</source>
        <translation>Naar e-mails en documenten vragen</translation>
    </message>
    <message>
        <source>Always ask in these apps</source>
        <translation>In deze apps altijd vragen</translation>
    </message>
    <message>
        <source>Even when they have no project.</source>
        <translation>Ook als ze geen project hebben.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>App toevoegen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>Worklark %1 is beschikbaar</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Up-to-date</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Hulp krijgen</translation>
    </message>
    <message>
        <source>Answered by the person who makes Worklark.</source>
        <translation>Beantwoord door de maker van Worklark.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hulppagina</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Support mailen</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Hulp bij Worklark</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Fout melden</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Melden…</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Worklark aanbevelen</translation>
    </message>
    <message>
        <source>Friends get 10% off, you get €2.50 for each one who buys.</source>
        <translation>Vrienden krijgen 10% korting, jij krijgt € 2,50 voor elke vriend die koopt.</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Verdiensten</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Delen…</translation>
    </message>
    <message>
        <source>Remove Worklark</source>
        <translation>Worklark verwijderen</translation>
    </message>
    <message>
        <source>Everything it put on this computer, your hours too.</source>
        <translation>Alles wat het op deze computer heeft gezet, ook je uren.</translation>
    </message>
    <message>
        <source>Remove Worklark…</source>
        <translation>Worklark verwijderen…</translation>
    </message>
    <message>
        <source>Focus timer</source>
        <translation>Focustimer</translation>
    </message>
    <message>
        <source>Break reminder</source>
        <translation>Pauzeherinnering</translation>
    </message>
    <message>
        <source>Morning recap</source>
        <translation>Ochtendoverzicht</translation>
    </message>
    <message>
        <source>Project switching</source>
        <translation>Projectwissels</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Help and feedback</source>
        <translation>Hulp en feedback</translation>
    </message>
    <message>
        <source>Get help, report a bug, recommend Worklark</source>
        <translation>Hulp krijgen, een fout melden, Worklark aanbevelen</translation>
    </message>
    <message>
        <source>Work for a while, then a reminder to take a break.</source>
        <translation>Een tijdje werken, dan een herinnering om pauze te nemen.</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Focussen voor</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Start a round with the timer button next to pause and stop, in the tray menu or on the Overview. When it ends, your break starts and a notification tells you. Every fourth break is three times as long. The focus timer is only a timer: your projects keep counting exactly as they would without it.</source>
        <translation>Start een ronde met de timerknop naast pauze en stop, in het systeemvakmenu of in het Overzicht. Als die afloopt, begint je pauze en krijg je een melding. Elke vierde pauze is drie keer zo lang. De focustimer is alleen een timer: je projecten worden precies zo bijgehouden als zonder.</translation>
    </message>
    <message>
        <source>A gentle nudge when you&apos;ve been at your computer a long time.</source>
        <translation>Een zacht seintje als je lang achter je computer zit.</translation>
    </message>
    <message>
        <source>Remind me after</source>
        <translation>Herinneren na</translation>
    </message>
    <message>
        <source>Five minutes away from the keyboard, or closing the lid, counts as a break. It stays quiet during calls and while the focus timer runs, and it never changes the hours counted.</source>
        <translation>Vijf minuten weg van het toetsenbord, of de klep dicht, telt als pauze. Tijdens gesprekken en terwijl de focustimer loopt blijft hij stil, en hij verandert nooit de bijgehouden uren.</translation>
    </message>
    <message>
        <source>The first time you use your computer each day, how long you were at it the day before.</source>
        <translation>De eerste keer dat je je computer op een dag gebruikt: hoe lang je er de dag ervoor mee bezig was.</translation>
    </message>
    <message>
        <source>Only time you&apos;re using your computer counts: closing the lid, locking the screen or stepping away stops it. It also shows how much of that time went on projects. It stays on this computer.</source>
        <translation>Alleen tijd waarin je je computer gebruikt telt mee: de klep dichtdoen, het scherm vergrendelen of weglopen stopt het. Het laat ook zien hoeveel van die tijd naar projecten ging. Het blijft op deze computer.</translation>
    </message>
    <message>
        <source>Follow project switches inside apps</source>
        <translation>Projectwissels binnen apps volgen</translation>
    </message>
    <message>
        <source>Switch after</source>
        <translation>Wisselen na</translation>
    </message>
    <message>
        <source>Worklark reads the open project or file from the app itself. The first time it sees one, it asks which project it is; after that it switches by itself. &quot;Switch after&quot; is how long you stay in another project before the time moves over. In beta: tell us what it gets wrong.</source>
        <translation>Worklark leest het open project of bestand uit de app zelf. De eerste keer dat het er een ziet, vraagt het welk project het is; daarna wisselt het vanzelf. ‘Wisselen na’ is hoe lang je in een ander project blijft voordat de tijd overgaat. In bèta: laat ons weten wat er misgaat.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Monday summary of last week</source>
        <translation>Op maandag een overzicht van vorige week</translation>
    </message>
    <message>
        <source>Keep Worklark the same on all my computers</source>
        <translation>Worklark op al mijn computers gelijk houden</translation>
    </message>
    <message>
        <source>Syncing goes through your account: sign in on each of your computers and your projects, clients and hours are the same everywhere. The currency syncs too; the other settings and the backups stay on each computer.</source>
        <translation>Synchronisatie loopt via je account: log in op elk van je computers en je projecten, klanten en uren zijn overal hetzelfde. De valuta wordt ook gesynchroniseerd; de andere instellingen en de back-ups blijven op elke computer.</translation>
    </message>
    <message>
        <source>Backups are not available in this run.</source>
        <translation>Back-ups zijn bij deze uitvoering niet beschikbaar.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Wijzigen…</translation>
    </message>
    <message>
        <source>Back up to Documents instead</source>
        <translation>In plaats daarvan back-up naar Documenten</translation>
    </message>
    <message>
        <source>Back up every day and when I quit</source>
        <translation>Elke dag en bij afsluiten een back-up maken</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Nu back-up maken</translation>
    </message>
    <message>
        <source>New computer, or something went wrong?</source>
        <translation>Nieuwe computer, of ging er iets mis?</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>Terugzetten vanaf back-up…</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Nog geen back-up</translation>
    </message>
    <message>
        <source>Your projects, clients and hours are copied to this folder. A folder on a network drive or an external drive keeps them safe even if this computer is lost. A backup of each of the last 14 days and one a month for a year are kept. Nothing goes to Worklark&apos;s service.</source>
        <translation>Je projecten, klanten en uren worden naar deze map gekopieerd. Een map op een netwerkschijf of een externe schijf houdt ze veilig, ook als deze computer verloren gaat. Er wordt een back-up van elk van de laatste 14 dagen bewaard en één per maand voor een jaar. Er gaat niets naar de dienst van Worklark.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Tip: keep the tray icon where your panel always shows it, so the timer stays in view.</source>
        <translation>Tip: zet het systeemvakpictogram waar je paneel het altijd toont, zodat de timer in beeld blijft.</translation>
    </message>
    <message>
        <source>Counting time</source>
        <translation>Tijd bijhouden</translation>
    </message>
    <message>
        <source>Asking what you work on</source>
        <translation>Vragen waar je aan werkt</translation>
    </message>
    <message>
        <source>Calls in Zoom, Teams, FaceTime, Google Meet and more: a small card asks which project, and the time is added when the call ends. Calendar events, email threads and documents are remembered by name, so each is asked about once.</source>
        <translation>Gesprekken in Zoom, Teams, FaceTime, Google Meet en meer: een kleine kaart vraagt welk project het is, en de tijd wordt toegevoegd als het gesprek eindigt. Agenda-afspraken, e-mailconversaties en documenten worden op naam onthouden, zodat er voor elk maar één keer wordt gevraagd.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Deleting Worklark&apos;s program files keeps your hours for a reinstall. Remove Worklark takes it all away.</source>
        <translation>Als je de programmabestanden van Worklark verwijdert, blijven je uren bewaard voor een herinstallatie. Worklark verwijderen haalt alles weg.</translation>
    </message>
</context>
<context>
    <name>wl::Sidebar</name>
    <message>
        <source>New project</source>
        <translation>Nieuw project</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>New group, to keep related projects together</source>
        <translation>Nieuwe groep, om verwante projecten bij elkaar te houden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>%1 verlaten?</translation>
    </message>
    <message>
        <source>The team&apos;s projects stay on this computer as your own, and nothing more goes to the team. Your hours so far stay with the team.</source>
        <translation>De projecten van het team blijven op deze computer als je eigen projecten, en er gaat niets meer naar het team. Je uren tot nu toe blijven bij het team.</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Team verlaten</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klanten</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheer</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Show all groups</source>
        <translation>Alle groepen tonen</translation>
    </message>
    <message>
        <source>Show all clients</source>
        <translation>Alle klanten tonen</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n persoon</numerusform>
            <numerusform>%n personen</numerusform>
        </translation>
    </message>
    <message>
        <source>Open team page</source>
        <translation>Teampagina openen</translation>
    </message>
    <message>
        <source>Leave team…</source>
        <translation>Team verlaten…</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>Show all projects</source>
        <translation>Alle projecten tonen</translation>
    </message>
    <message>
        <source>Drag a project here to take it out of its group</source>
        <translation>Sleep een project hierheen om het uit zijn groep te halen</translation>
    </message>
    <message>
        <source>New project in %1</source>
        <translation>Nieuw project in %1</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Naam wijzigen…</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Naam van groep wijzigen</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Groep verwijderen</translation>
    </message>
    <message>
        <source>New project for %1</source>
        <translation>Nieuw project voor %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Gearchiveerd</translation>
    </message>
    <message>
        <source>Show all archived projects</source>
        <translation>Alle gearchiveerde projecten tonen</translation>
    </message>
    <message>
        <source>Running now</source>
        <translation>Loopt nu</translation>
    </message>
</context>
<context>
    <name>wl::SignInDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
</context>
<context>
    <name>wl::SignInSheet</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Doorgaan met Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Doorgaan met Google</translation>
    </message>
    <message>
        <source>or with your email</source>
        <translation>of met je e-mailadres</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email me news about Worklark now and then</source>
        <translation>Mail me af en toe nieuws over Worklark</translation>
    </message>
    <message>
        <source>Use another email</source>
        <translation>Ander e-mailadres gebruiken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Kijk in je e-mail</translation>
    </message>
    <message>
        <source>Worklark now uses an account</source>
        <translation>Worklark gebruikt nu een account</translation>
    </message>
    <message>
        <source>Sign in to Worklark</source>
        <translation>Inloggen bij Worklark</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to %1.</source>
        <translation>We hebben een 6-cijferige code naar %1 gestuurd.</translation>
    </message>
    <message>
        <source>Sign in to join the team. No password: we email you a code.</source>
        <translation>Log in om lid te worden van het team. Geen wachtwoord: we mailen je een code.</translation>
    </message>
    <message>
        <source>Sign in once on this computer. Your hours stay on your computer, and tracking keeps going.</source>
        <translation>Log één keer in op deze computer. Je uren blijven op je computer en het bijhouden gaat door.</translation>
    </message>
    <message>
        <source>Your account holds your teams. Signing in makes one if you have none, and there is no password. Your hours stay on your computer.</source>
        <translation>Je account bevat je teams. Bij het inloggen wordt er een aangemaakt als je er nog geen hebt, en er is geen wachtwoord. Je uren blijven op je computer.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Code versturen</translation>
    </message>
</context>
<context>
    <name>wl::SitesEditor</name>
    <message>
        <source>Websites that count in %1</source>
        <translation>Websites die meetellen in %1</translation>
    </message>
    <message>
        <source>Add a website, like %1</source>
        <translation>Website toevoegen, zoals %1</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggesties</translation>
    </message>
    <message>
        <source>Every website</source>
        <translation>Elke website</translation>
    </message>
    <message numerus="yes">
        <source>%n websites</source>
        <translation>
            <numerusform>%n website</numerusform>
            <numerusform>%n websites</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can&apos;t tell Worklark which site is open, so all of it counts.</source>
        <translation>%1 kan Worklark niet vertellen welke website open is, dus alles telt mee.</translation>
    </message>
    <message>
        <source>Every website counts. Add sites to count only those.</source>
        <translation>Elke website telt mee. Voeg websites toe om alleen die te laten meetellen.</translation>
    </message>
    <message>
        <source>Other websites pause the clock.</source>
        <translation>Andere websites zetten de klok stil.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
</context>
<context>
    <name>wl::SittingTable</name>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>This sitting</source>
        <translation>Deze sessie</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Earned today</source>
        <translation>Vandaag verdiend</translation>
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
            <numerusform>%n accounts</numerusform>
        </translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 resultaat</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n resultaat</numerusform>
            <numerusform>%n resultaten</numerusform>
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
        <translation>1 probleem</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n probleem</numerusform>
            <numerusform>%n problemen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 invite</source>
        <translation>1 uitnodiging</translation>
    </message>
    <message numerus="yes">
        <source>%n invites</source>
        <translation>
            <numerusform>%n uitnodiging</numerusform>
            <numerusform>%n uitnodigingen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 bestand</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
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
            <numerusform>%n teams</numerusform>
        </translation>
    </message>
    <message>
        <source>1 open invite</source>
        <translation>1 openstaande uitnodiging</translation>
    </message>
    <message numerus="yes">
        <source>%n open invites</source>
        <translation>
            <numerusform>%n openstaande uitnodiging</numerusform>
            <numerusform>%n openstaande uitnodigingen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::StaffPageTexts</name>
    <message>
        <source>This message has no text.</source>
        <translation>Dit bericht heeft geen tekst.</translation>
    </message>
</context>
<context>
    <name>wl::StillWorkingCard</name>
    <message>
        <source>Still working on %1?</source>
        <translation>Nog bezig met %1?</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>dit project</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Yes, keep counting</source>
        <translation>Ja, blijven bijhouden</translation>
    </message>
    <message>
        <source>Remind me in 10 minutes</source>
        <translation>Herinner me over 10 minuten</translation>
    </message>
    <message>
        <source>Stop, count the %1</source>
        <translation>Stoppen, de %1 meetellen</translation>
    </message>
    <message>
        <source>Stop, skip the %1</source>
        <translation>Stoppen, de %1 overslaan</translation>
    </message>
    <message>
        <source>Stop counting</source>
        <translation>Stoppen met bijhouden</translation>
    </message>
    <message>
        <source>Keep counting</source>
        <translation>Blijven bijhouden</translation>
    </message>
</context>
<context>
    <name>wl::Store</name>
    <message>
        <source>The data file couldn&apos;t be read, so Worklark started with empty data and kept the old file as %1.</source>
        <translation>Het gegevensbestand kon niet worden gelezen, dus Worklark is met lege gegevens begonnen en heeft het oude bestand bewaard als %1.</translation>
    </message>
    <message>
        <source>The data file couldn&apos;t be read or moved aside, so Worklark won&apos;t save changes until it can.</source>
        <translation>Het gegevensbestand kon niet worden gelezen of opzij gezet, dus Worklark slaat geen wijzigingen op totdat dat lukt.</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>het systeem gaf geen reden</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nieuw project</translation>
    </message>
</context>
<context>
    <name>wl::SummaryCard</name>
    <message>
        <source>Nice work</source>
        <translation>Goed werk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>You stopped working on %1.</source>
        <translation>Je bent gestopt met werken aan %1.</translation>
    </message>
    <message>
        <source>your project</source>
        <translation>je project</translation>
    </message>
    <message numerus="yes">
        <source>You worked on %n projects this sitting.</source>
        <translation>
            <numerusform>In deze sessie werkte je aan %n project.</numerusform>
            <numerusform>In deze sessie werkte je aan %n projecten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::SummarySheet</name>
    <message>
        <source>Save PDF</source>
        <translation>Pdf opslaan</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Tekst kopiëren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Pdf opslaan…</translation>
    </message>
    <message>
        <source>Email %1…</source>
        <translation>%1 mailen…</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the PDF: %1</source>
        <translation>Kan de pdf niet maken: %1</translation>
    </message>
    <message>
        <source>Hours · %1</source>
        <translation>Uren · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2</source>
        <translation>Kan %1 niet opslaan: %2</translation>
    </message>
</context>
<context>
    <name>wl::SwitchCard</name>
    <message>
        <source>Which project is this new document for?</source>
        <translation>Voor welk project is dit nieuwe document?</translation>
    </message>
    <message>
        <source>Which project is “%1”?</source>
        <translation>Bij welk project hoort ‘%1’?</translation>
    </message>
    <message>
        <source>Which project is this?</source>
        <translation>Welk project is dit?</translation>
    </message>
    <message>
        <source>In %1. It isn&apos;t saved yet.</source>
        <translation>In %1. Het is nog niet opgeslagen.</translation>
    </message>
    <message>
        <source>Just opened in %1. You choose once: next time, Worklark switches by itself.</source>
        <translation>Net geopend in %1. Je kiest één keer: de volgende keer wisselt Worklark vanzelf.</translation>
    </message>
    <message>
        <source>counting now</source>
        <translation>nu aan het bijhouden</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nieuw project</translation>
    </message>
    <message>
        <source>New project name</source>
        <translation>Naam nieuw project</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>More projects</source>
        <translation>Meer projecten</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>gepauzeerd</translation>
    </message>
</context>
<context>
    <name>wl::Sync</name>
    <message>
        <source>Sign in to sync.</source>
        <translation>Log in om te synchroniseren.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Worklark tries again in a moment.</source>
        <translation>%1 is niet bereikbaar. Worklark probeert het zo opnieuw.</translation>
    </message>
</context>
<context>
    <name>wl::TeamSync</name>
    <message>
        <source>Couldn&apos;t reach %1. Your team&apos;s hours go up as soon as it can.</source>
        <translation>%1 is niet bereikbaar. De uren van je team worden geüpload zodra het kan.</translation>
    </message>
    <message>
        <source>This team is read-only for now. New hours stay on this computer and go up once the team takes them again.</source>
        <translation>Dit team is voorlopig alleen-lezen. Nieuwe uren blijven op deze computer en worden geüpload zodra het team ze weer aanneemt.</translation>
    </message>
</context>
<context>
    <name>wl::TeamView</name>
    <message>
        <source>Export team hours</source>
        <translation>Teamuren exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Not in this team</source>
        <translation>Niet in dit team</translation>
    </message>
    <message>
        <source>Sign in in Settings to see your teams.</source>
        <translation>Log in bij Instellingen om je teams te zien.</translation>
    </message>
    <message>
        <source>this month, everyone</source>
        <translation>deze maand, iedereen</translation>
    </message>
    <message>
        <source>this month, you</source>
        <translation>deze maand, jij</translation>
    </message>
    <message>
        <source>Everyone sees all hours</source>
        <translation>Iedereen ziet alle uren</translation>
    </message>
    <message>
        <source>The whole team sees who worked on what.</source>
        <translation>Het hele team ziet wie waaraan heeft gewerkt.</translation>
    </message>
    <message>
        <source>Off: people see only their own. You see everyone&apos;s.</source>
        <translation>Uit: iedereen ziet alleen de eigen uren. Jij ziet die van iedereen.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Mensen</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (jij)</translation>
    </message>
    <message>
        <source>Make member</source>
        <translation>Lid maken</translation>
    </message>
    <message>
        <source>Make admin</source>
        <translation>Beheerder maken</translation>
    </message>
    <message>
        <source>Remove from team</source>
        <translation>Uit team verwijderen</translation>
    </message>
    <message>
        <source>Invited, hasn&apos;t joined yet</source>
        <translation>Uitgenodigd, nog niet lid</translation>
    </message>
    <message>
        <source>Cancel invite</source>
        <translation>Uitnodiging intrekken</translation>
    </message>
    <message>
        <source>Invite by email</source>
        <translation>Uitnodigen via e-mail</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Uitnodigen</translation>
    </message>
    <message>
        <source>Rename team…</source>
        <translation>Naam van team wijzigen…</translation>
    </message>
    <message>
        <source>Delete team…</source>
        <translation>Team verwijderen…</translation>
    </message>
    <message>
        <source>Leave team…</source>
        <translation>Team verlaten…</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Save this month&apos;s team hours as a spreadsheet</source>
        <translation>De teamuren van deze maand opslaan als spreadsheet</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Invite people first</source>
        <translation>Nodig eerst mensen uit</translation>
    </message>
    <message>
        <source>Only owner and admins</source>
        <translation>Alleen eigenaar en beheerders</translation>
    </message>
    <message>
        <source>Works on it</source>
        <translation>Werkt eraan</translation>
    </message>
    <message>
        <source>Share a project with the team from its ⋯ menu, and everyone in the team can track time on it.</source>
        <translation>Deel een project met het team via het ⋯-menu, dan kan iedereen in het team er tijd voor bijhouden.</translation>
    </message>
    <message>
        <source>The team hasn&apos;t shared any projects yet.</source>
        <translation>Het team heeft nog geen projecten gedeeld.</translation>
    </message>
    <message>
        <source>Invite sent to %1.</source>
        <translation>Uitnodiging verstuurd naar %1.</translation>
    </message>
    <message>
        <source>Rename team</source>
        <translation>Naam van team wijzigen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>%1 verwijderen?</translation>
    </message>
    <message>
        <source>Everyone leaves the team, and what it shares is deleted. Type the team&apos;s name to confirm. Hours on each person&apos;s computer stay there.</source>
        <translation>Iedereen verlaat het team, en wat het deelt wordt verwijderd. Typ de naam van het team om te bevestigen. Uren op de computer van elke persoon blijven daar.</translation>
    </message>
    <message>
        <source>Delete team</source>
        <translation>Team verwijderen</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>%1 verlaten?</translation>
    </message>
    <message>
        <source>The team&apos;s projects stay on this computer as your own, and nothing more goes to the team. Your hours so far stay with the team.</source>
        <translation>De projecten van het team blijven op deze computer als je eigen projecten, en er gaat niets meer naar het team. Je uren tot nu toe blijven bij het team.</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Team verlaten</translation>
    </message>
    <message>
        <source>Everyone in the team sees its projects and their own hours on them; the owner and admins see everyone&apos;s. With &quot;%1&quot; on, everyone also sees each other&apos;s hours on the projects they work on. Only the project and the times go to the team. Everyone&apos;s own projects, apps and documents stay on their computer.</source>
        <translation>Iedereen in het team ziet de projecten ervan en de eigen uren daarop; de eigenaar en beheerders zien die van iedereen. Met ‘%1’ aan ziet iedereen ook elkaars uren op de projecten waaraan ze werken. Alleen het project en de tijden gaan naar het team. Ieders eigen projecten, apps en documenten blijven op de eigen computer.</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Teamnaam</translation>
    </message>
</context>
<context>
    <name>wl::TemplateSheet</name>
    <message>
        <source>Choose a template</source>
        <translation>Kies een sjabloon</translation>
    </message>
    <message>
        <source>Each phase gets the apps for it that are on this computer. You can change them after.</source>
        <translation>Elke fase krijgt de bijbehorende apps die op deze computer staan. Je kunt ze daarna wijzigen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>None of its usual apps on this computer yet</source>
        <translation>Nog geen van de gebruikelijke apps op deze computer</translation>
    </message>
</context>
<context>
    <name>wl::TileNumbers</name>
    <message>
        <source>%1 worked · %2</source>
        <translation>%1 gewerkt · %2</translation>
    </message>
</context>
<context>
    <name>wl::TimerBall</name>
    <message>
        <source>Show timer</source>
        <translation>Timer tonen</translation>
    </message>
    <message>
        <source>%1 · %2 today. Click to show the timer.</source>
        <translation>%1 · %2 vandaag. Klik om de timer te tonen.</translation>
    </message>
</context>
<context>
    <name>wl::TimerPill</name>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>%1 stoppen</translation>
    </message>
    <message>
        <source>Fold into a small ball</source>
        <translation>Inklappen tot een klein bolletje</translation>
    </message>
    <message>
        <source>Fold timer</source>
        <translation>Timer inklappen</translation>
    </message>
    <message>
        <source>Drag to move. Double-click to open Worklark.</source>
        <translation>Sleep om te verplaatsen. Dubbelklik om Worklark te openen.</translation>
    </message>
</context>
<context>
    <name>wl::TodayTile</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>wl::UpdateBanner</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>Worklark %1 is beschikbaar</translation>
    </message>
</context>
<context>
    <name>wl::UpdatesWindow</name>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadpagina openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Worklark %1 is available.</source>
        <translation>Worklark %1 is beschikbaar.</translation>
    </message>
    <message>
        <source>Download it from its page and install it in place of this version. Your projects and hours stay as they are.</source>
        <translation>Download het vanaf de pagina en installeer het in plaats van deze versie. Je projecten en uren blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Je hebt de nieuwste versie.</translation>
    </message>
    <message>
        <source>This is the newest version of Worklark.</source>
        <translation>Dit is de nieuwste versie van Worklark.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates.</source>
        <translation>Kan niet controleren op updates.</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer. Try again in a moment.</source>
        <translation>De updateserver reageerde niet. Probeer het zo opnieuw.</translation>
    </message>
</context>
<context>
    <name>wl::WeeklyDigest</name>
    <message>
        <source>Last week</source>
        <translation>Vorige week</translation>
    </message>
    <message>
        <source>Mostly %1. Click for the summary.</source>
        <translation>Vooral %1. Klik voor het overzicht.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>wl::WelcomeView</name>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Welkom bij Worklark</translation>
    </message>
    <message>
        <source>Create your first project</source>
        <translation>Maak je eerste project</translation>
    </message>
    <message>
        <source>Moving from another computer? Restore a backup…</source>
        <translation>Over van een andere computer? Zet een back-up terug…</translation>
    </message>
    <message>
        <source>Which apps do you bill for?</source>
        <translation>Welke apps gebruik je voor factureerbaar werk?</translation>
    </message>
    <message>
        <source>Another app…</source>
        <translation>Andere app…</translation>
    </message>
    <message>
        <source>Opening one asks what you&apos;re working on.</source>
        <translation>Bij openen wordt gevraagd waar je aan werkt.</translation>
    </message>
</context>
<context>
    <name>wl::Wellbeing</name>
    <message>
        <source>Time for a breather</source>
        <translation>Tijd om even op adem te komen</translation>
    </message>
    <message>
        <source>Stretch your legs for a minute</source>
        <translation>Strek je benen even</translation>
    </message>
    <message>
        <source>Look out of the window for a bit</source>
        <translation>Kijk even uit het raam</translation>
    </message>
    <message>
        <source>Grab a glass of water</source>
        <translation>Pak een glas water</translation>
    </message>
    <message>
        <source>Your eyes could use a rest</source>
        <translation>Je ogen kunnen wel wat rust gebruiken</translation>
    </message>
    <message>
        <source>Stand up and roll your shoulders</source>
        <translation>Sta op en rol je schouders</translation>
    </message>
    <message>
        <source>A short walk does wonders</source>
        <translation>Een korte wandeling doet wonderen</translation>
    </message>
    <message>
        <source>Step away for five minutes</source>
        <translation>Loop vijf minuten weg</translation>
    </message>
    <message>
        <source>Fresh air, fresh ideas</source>
        <translation>Frisse lucht, frisse ideeën</translation>
    </message>
    <message>
        <source>The work will still be here</source>
        <translation>Het werk loopt niet weg</translation>
    </message>
    <message>
        <source>%1 at your computer without a break.</source>
        <translation>%1 achter je computer zonder pauze.</translation>
    </message>
    <message>
        <source>Yesterday: %1 at your computer</source>
        <translation>Gisteren: %1 achter je computer</translation>
    </message>
    <message>
        <source>%1: %2 at your computer</source>
        <comment>Friday: 6 h 40 m at your computer</comment>
        <translation>%1: %2 achter je computer</translation>
    </message>
    <message>
        <source>%1 of it on projects.</source>
        <translation>Daarvan %1 aan projecten.</translation>
    </message>
    <message>
        <source>None of it on projects.</source>
        <translation>Niets daarvan aan projecten.</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Van %1 tot %2</translation>
    </message>
</context>
<context>
    <name>wl::YouSection</name>
    <message>
        <source>Owner</source>
        <translation>Eigenaar</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Lid</translation>
    </message>
    <message>
        <source>Change your name and photo</source>
        <translation>Je naam en foto wijzigen</translation>
    </message>
    <message>
        <source>Add your name</source>
        <translation>Je naam toevoegen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bewerken…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Email me news about Worklark</source>
        <translation>Mail me nieuws over Worklark</translation>
    </message>
    <message>
        <source>New features and offers, now and then.</source>
        <translation>Nieuwe functies en aanbiedingen, af en toe.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 openen</translation>
    </message>
    <message>
        <source>Run a studio? Start a team and invite your people.</source>
        <translation>Heb je een studio? Start een team en nodig je mensen uit.</translation>
    </message>
    <message>
        <source>Start another team</source>
        <translation>Nog een team starten</translation>
    </message>
    <message>
        <source>Start a team…</source>
        <translation>Een team starten…</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Lid worden van %1</translation>
    </message>
    <message>
        <source>Invited by %1</source>
        <translation>Uitgenodigd door %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Lid worden</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Starting or joining a team needs an account.</source>
        <translation>Voor het starten of lid worden van een team is een account nodig.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Teams work through your account. Your projects and hours stay on this computer as always; only what you track on a team&apos;s projects goes to that team.</source>
        <translation>Teams werken via je account. Je projecten en uren blijven zoals altijd op deze computer; alleen wat je op de projecten van een team bijhoudt, gaat naar dat team.</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Account verwijderen…</translation>
    </message>
    <message>
        <source>Start a team</source>
        <translation>Een team starten</translation>
    </message>
    <message>
        <source>Next you can invite your people.</source>
        <translation>Daarna kun je je mensen uitnodigen.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Delete your Worklark account?</source>
        <translation>Je Worklark-account verwijderen?</translation>
    </message>
    <message>
        <source>Your account goes away on every computer and you leave your teams. Your hours stay in the backups on this computer.</source>
        <translation>Je account verdwijnt op elke computer en je verlaat je teams. Je uren blijven in de back-ups op deze computer.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Account verwijderen</translation>
    </message>
    <message>
        <source>Studio name</source>
        <translation>Studionaam</translation>
    </message>
    <message>
        <source>No keyring answered, so your sign-in is kept in a private file on this computer.</source>
        <translation>Geen sleutelbos antwoordde, dus je aanmelding wordt bewaard in een privébestand op deze computer.</translation>
    </message>
    <message>
        <source>Other computers signed in to your account</source>
        <translation>Andere computers die zijn ingelogd op je account</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayView</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Niet aan het bijhouden</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayWidget</name>
    <message>
        <source>Today in Worklark</source>
        <translation>Vandaag in Worklark</translation>
    </message>
    <message>
        <source>Today&apos;s hours, what they&apos;re worth, and the project counting now.</source>
        <translation>De uren van vandaag, wat ze waard zijn en het project dat nu wordt bijgehouden.</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Worklark openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
