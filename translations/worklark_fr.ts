<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ActionsCommandLine</name>
    <message>
        <source>Worklark has no project called “%1”.</source>
        <translation>Worklark n&apos;a aucun projet nommé « %1 ».</translation>
    </message>
    <message>
        <source>More than one project is called “%1”; name it by its identifier.</source>
        <translation>Plusieurs projets s&apos;appellent « %1 » ; désignez-le par son identifiant.</translation>
    </message>
    <message>
        <source>Name the project to count: worklark start &lt;project&gt;</source>
        <translation>Indiquez le projet à compter : worklark start &lt;projet&gt;</translation>
    </message>
    <message>
        <source>“worklark %1” takes no arguments.</source>
        <translation>« worklark %1 » ne prend aucun argument.</translation>
    </message>
    <message>
        <source>Worklark isn&apos;t running.</source>
        <translation>Worklark n&apos;est pas lancé.</translation>
    </message>
</context>
<context>
    <name>AskCard</name>
    <message>
        <source>You&apos;re in a %1 call</source>
        <translation>Vous êtes en appel %1</translation>
    </message>
    <message>
        <source>Your %1 call, %2</source>
        <translation>Votre appel %1, %2</translation>
    </message>
    <message>
        <source>Call with %1, %2</source>
        <translation>Appel avec %1, %2</translation>
    </message>
    <message>
        <source>%1. Which project was it for?</source>
        <translation>%1. Pour quel projet était-ce ?</translation>
    </message>
    <message>
        <source>Since %1. Which project is it for?</source>
        <translation>Depuis %1. Pour quel projet est-ce ?</translation>
    </message>
    <message>
        <source>%1. Was this work? For which project?</source>
        <translation>%1. Était-ce du travail ? Pour quel projet ?</translation>
    </message>
    <message>
        <source>Is this work? For which project? Worklark remembers it for next time.</source>
        <translation>Est-ce du travail ? Pour quel projet ? Worklark s&apos;en souviendra la prochaine fois.</translation>
    </message>
    <message>
        <source>On your phone, %1%2. Which project was it for?</source>
        <translation>Sur votre téléphone, %1%2. Pour quel projet était-ce ?</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>Can&apos;t reach “%1”. Is the drive connected?</source>
        <translation>Impossible d&apos;accéder à « %1 ». Le disque est-il branché ?</translation>
    </message>
    <message>
        <source>That isn&apos;t a Worklark backup. Choose a folder starting with “%1”, or the Worklark Backups folder.</source>
        <translation>Ce n&apos;est pas une sauvegarde Worklark. Choisissez un dossier commençant par « %1 », ou le dossier Sauvegardes Worklark.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the backup to “%1”. Is there room on it?</source>
        <translation>Impossible d&apos;écrire la sauvegarde dans « %1 ». Reste-t-il de la place ?</translation>
    </message>
    <message>
        <source>Restore the backup from %1?</source>
        <translation>Restaurer la sauvegarde du %1 ?</translation>
    </message>
    <message>
        <source> It replaces what&apos;s in Worklark on this computer now; a backup of that is made first.</source>
        <translation> Elle remplace le contenu actuel de Worklark sur cet ordinateur ; une sauvegarde de celui-ci est faite d&apos;abord.</translation>
    </message>
    <message>
        <source> Your other computers get the restored data too.</source>
        <translation> Vos autres ordinateurs reçoivent aussi les données restaurées.</translation>
    </message>
    <message>
        <source> Worklark opens again when it&apos;s done.</source>
        <translation> Worklark se rouvre une fois terminé.</translation>
    </message>
    <message>
        <source> Nothing was changed.</source>
        <translation> Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t make a backup of what&apos;s here now, so it didn&apos;t restore.</source>
        <translation>Worklark n&apos;a pas pu sauvegarder les données actuelles, il n&apos;a donc pas restauré.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t encode the backup&apos;s data.</source>
        <translation>Worklark n&apos;a pas pu encoder les données de la sauvegarde.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write Worklark&apos;s data on this computer.</source>
        <translation>Impossible d&apos;écrire les données de Worklark sur cet ordinateur.</translation>
    </message>
    <message>
        <source>It has %1, %2 and %3 of work.</source>
        <translation>Elle contient %1, %2 et %3 de travail.</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 projet</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n projet</numerusform>
            <numerusform>%n projets</numerusform>
        </translation>
    </message>
    <message>
        <source>1 client</source>
        <translation>1 client</translation>
    </message>
    <message numerus="yes">
        <source>%n clients</source>
        <translation>
            <numerusform>%n client</numerusform>
            <numerusform>%n clients</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t make “%1”: the folder “%2” doesn&apos;t exist.</source>
        <translation>Impossible de créer « %1 » : le dossier « %2 » n’existe pas.</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Nothing counted this month yet</source>
        <translation>Rien de compté ce mois-ci pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1 worked on 1 day</source>
        <translation>%1 de travail sur 1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%1 worked on %n days</source>
        <translation>
            <numerusform>%1 de travail sur %n jour</numerusform>
            <numerusform>%1 de travail sur %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CalendarWatcher</name>
    <message>
        <source>No calendar service runs on this computer, so Worklark can&apos;t ask about meetings. It reads the calendars of GNOME and of online accounts through Evolution Data Server.</source>
        <translation>Aucun service d&apos;agenda ne tourne sur cet ordinateur, Worklark ne peut donc pas poser de questions sur les réunions. Il lit les agendas de GNOME et des comptes en ligne via Evolution Data Server.</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Unknown command: %1</source>
        <translation>Commande inconnue : %1</translation>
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
        <translation>Utilisation : worklark [LIEN]
       worklark start PROJET | stop | today

Sans argument, Worklark démarre, ou affiche au premier plan la fenêtre de celui déjà lancé.

Actions, traitées par le Worklark en cours (il n&apos;est jamais lancé pour elles) :
  start PROJET    commencer à compter le projet portant ce nom
  stop            arrêter de compter
  today           afficher le temps du jour par projet

Liens (aussi transmis à un Worklark en cours) :
  worklark://open              afficher la fenêtre
  worklark://teams             ouvrir les réglages d&apos;équipe
  worklark://join?invite=CODE  rejoindre une équipe
  worklark://probe             écrire une sonde de diagnostic

Environnement :
  WORKLARK_DATA=DOSSIER       garder les données et les réglages dans DOSSIER
  WORKLARK_API=URL            l&apos;adresse du service (https, ou http vers cette machine uniquement)
  WORKLARK_LOG_STDERR=1       écrire aussi le journal de diagnostic sur la sortie d&apos;erreur

Options de test (les trois premières seulement avec WORKLARK_DATA, pour ne jamais
toucher à vos propres heures) :
  WORKLARK_SELFTEST=phases    lancer l&apos;autotest des phases et quitter
  WORKLARK_TEST_REMOVE=1|keep tout supprimer au démarrage (keep : garder les heures)
  WORKLARK_TEST_RESTORE=FICHIER  restaurer la sauvegarde FICHIER et quitter
  WORKLARK_SAMPLE_ASKS=1      ajouter des exemples de questions à la file

  -v, --version               afficher la version
  -h, --help                  afficher cette aide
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
        <translation>Suivi du temps</translation>
    </message>
    <message>
        <source>Counts the hours you work for clients</source>
        <translation>Compte les heures que vous travaillez pour vos clients</translation>
    </message>
    <message>
        <source>time;hours;timesheet;tracking;clients;projects;invoice;freelance;</source>
        <translation>temps;heures;feuille de temps;suivi;clients;projets;facture;indépendant;</translation>
    </message>
    <message>
        <source>Worklark Widget</source>
        <translation>Widget Worklark</translation>
    </message>
    <message>
        <source>Time Tracker Widget</source>
        <translation>Widget de suivi du temps</translation>
    </message>
    <message>
        <source>Today&apos;s hours on the desktop</source>
        <translation>Les heures du jour sur le bureau</translation>
    </message>
    <message>
        <source>time;hours;today;widget;</source>
        <translation>temps;heures;aujourd&apos;hui;widget;</translation>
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
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
</context>
<context>
    <name>FeedbackRounds</name>
    <message>
        <source>Feedback round %1</source>
        <translation>Tour de retours %1</translation>
    </message>
    <message>
        <source>All work</source>
        <translation>Tout le travail</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>The first edit of a project, before feedback rounds</comment>
        <translation>Première version</translation>
    </message>
</context>
<context>
    <name>FloatingTimer</name>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>When there is no tray</source>
        <translation>Quand il n&apos;y a pas de zone de notification</translation>
    </message>
</context>
<context>
    <name>ImageReading</name>
    <message>
        <source>This file is not an image Worklark can read.</source>
        <translation>Ce fichier n&apos;est pas une image lisible par Worklark.</translation>
    </message>
    <message>
        <source>This image is too large to use. Choose one of at most 64 million pixels.</source>
        <translation>Cette image est trop grande. Choisissez-en une de 64 millions de pixels au plus.</translation>
    </message>
    <message>
        <source>This image could not be read, or is too large to use.</source>
        <translation>Cette image est illisible ou trop grande.</translation>
    </message>
    <message>
        <source>This file could not be opened.</source>
        <translation>Impossible d&apos;ouvrir ce fichier.</translation>
    </message>
    <message>
        <source>This image could not be made ready for storing.</source>
        <translation>Impossible de préparer cette image pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Use Image</source>
        <translation>Utiliser l&apos;image</translation>
    </message>
</context>
<context>
    <name>ItemLayout</name>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Show as a list or as a gallery</source>
        <translation>Afficher en liste ou en galerie</translation>
    </message>
</context>
<context>
    <name>JobsCard</name>
    <message>
        <source>%1 d</source>
        <comment>Days, short: 2.5 d</comment>
        <translation>%1 j</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Restart Worklark to change the language?</source>
        <translation>Redémarrer Worklark pour changer de langue ?</translation>
    </message>
    <message>
        <source>Your projects keep counting where they were.</source>
        <translation>Vos projets continuent d&apos;être comptés là où ils en étaient.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New in Worklark</source>
        <translation>Nouveautés de Worklark</translation>
    </message>
    <message>
        <source>Plus a few things you might have missed.</source>
        <translation>Et quelques nouveautés qui vous ont peut-être échappé.</translation>
    </message>
</context>
<context>
    <name>PayCard</name>
    <message>
        <source>AGREED</source>
        <translation>CONVENU</translation>
    </message>
    <message>
        <source>Every hour you track earns %1.</source>
        <translation>Chaque heure suivie rapporte %1.</translation>
    </message>
    <message>
        <source>%1 days × %2 = %3. Each hour you track is worth %4.</source>
        <translation>%1 jours × %2 = %3. Chaque heure suivie vaut %4.</translation>
    </message>
    <message>
        <source>No limit on days. Each hour you track is worth %1.</source>
        <translation>Pas de limite de jours. Chaque heure suivie vaut %1.</translation>
    </message>
    <message>
        <source>Add the days you plan to spend, to see what a day and an hour are worth.</source>
        <translation>Ajoutez les jours prévus pour voir ce que valent une journée et une heure.</translation>
    </message>
    <message>
        <source>%1 over %2 days works out at %3 a day, %4 an hour.</source>
        <translation>%1 sur %2 jours, soit %3 par jour et %4 de l&apos;heure.</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / heure</translation>
    </message>
    <message>
        <source>%1 / day · %2 h day</source>
        <translation>%1 / jour · journée de %2 h</translation>
    </message>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 sur %2 jours</translation>
    </message>
    <message>
        <source>%1 days worked</source>
        <translation>%1 jours travaillés</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Over by %1 days</source>
        <translation>Dépassé de %1 jours</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>%1 jours restants</translation>
    </message>
    <message>
        <source>Worth %1 per hour so far</source>
        <translation>%1 de l&apos;heure jusqu&apos;ici</translation>
    </message>
    <message>
        <source>The agreed %1 days now work out at %2 per hour instead of %3</source>
        <translation>Les %1 jours convenus reviennent désormais à %2 de l&apos;heure au lieu de %3</translation>
    </message>
</context>
<context>
    <name>PayKind</name>
    <message>
        <source>Per hour</source>
        <translation>À l&apos;heure</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>À la journée</translation>
    </message>
    <message>
        <source>Fixed total</source>
        <translation>Forfait</translation>
    </message>
</context>
<context>
    <name>PayLine</name>
    <message>
        <source>%1 per hour · no budget</source>
        <translation>%1 de l&apos;heure · sans budget</translation>
    </message>
    <message>
        <source>No rate set</source>
        <translation>Aucun tarif défini</translation>
    </message>
    <message>
        <source>%1 per day · no days agreed</source>
        <translation>%1 par jour · aucun jour convenu</translation>
    </message>
    <message>
        <source>Fixed · no budget set</source>
        <translation>Forfait · aucun budget défini</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 de dépassement</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 restant</translation>
    </message>
    <message>
        <source>%1 of %2 days · %3</source>
        <translation>%1 sur %2 jours · %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>Period</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>La semaine dernière</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Le mois dernier</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>L&apos;année dernière</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis toujours</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>Inside a sentence: No time counted today yet</extracomment>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>this week</source>
        <extracomment>Inside a sentence: No time counted this week yet</extracomment>
        <translation>cette semaine</translation>
    </message>
    <message>
        <source>last week</source>
        <extracomment>Inside a sentence: No time counted last week yet</extracomment>
        <translation>la semaine dernière</translation>
    </message>
    <message>
        <source>this month</source>
        <extracomment>Inside a sentence: No time counted this month yet</extracomment>
        <translation>ce mois-ci</translation>
    </message>
    <message>
        <source>last month</source>
        <extracomment>Inside a sentence: No time counted last month yet</extracomment>
        <translation>le mois dernier</translation>
    </message>
    <message>
        <source>this year</source>
        <extracomment>Inside a sentence: No time counted this year yet</extracomment>
        <translation>cette année</translation>
    </message>
    <message>
        <source>last year</source>
        <extracomment>Inside a sentence: No time counted last year yet</extracomment>
        <translation>l&apos;année dernière</translation>
    </message>
    <message>
        <source>of all time</source>
        <extracomment>Inside a sentence: No time counted of all time yet</extracomment>
        <translation>depuis le début</translation>
    </message>
</context>
<context>
    <name>PhaseFigures</name>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 sur %2 jours</translation>
    </message>
    <message>
        <source>Shared with 1 other project: name and apps change there too.</source>
        <translation>Partagée avec 1 autre projet : le nom et les applications y changent aussi.</translation>
    </message>
    <message>
        <source>Shared with %1 other projects: name and apps change there too.</source>
        <translation>Partagée avec %1 autres projets : le nom et les applications y changent aussi.</translation>
    </message>
</context>
<context>
    <name>PhaseTemplate</name>
    <message>
        <source>Film production</source>
        <translation>Production de film</translation>
    </message>
    <message>
        <source>Pre-production</source>
        <translation>Préproduction</translation>
    </message>
    <message>
        <source>Script and storyboard</source>
        <translation>Scénario et storyboard</translation>
    </message>
    <message>
        <source>Planning and crew</source>
        <translation>Planification et équipe</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Tournage</translation>
    </message>
    <message>
        <source>Post-production</source>
        <translation>Postproduction</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Montage</translation>
    </message>
    <message>
        <source>Colour grading</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Sound design</source>
        <translation>Conception sonore</translation>
    </message>
    <message>
        <source>Motion graphics</source>
        <translation>Motion design</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>Livraison</translation>
    </message>
    <message>
        <source>Web development</source>
        <translation>Développement web</translation>
    </message>
    <message>
        <source>Discovery</source>
        <translation>Découverte</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Développement</translation>
    </message>
    <message>
        <source>Testing and launch</source>
        <translation>Tests et lancement</translation>
    </message>
    <message>
        <source>Product development</source>
        <translation>Développement produit</translation>
    </message>
    <message>
        <source>Research</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Prototyping</source>
        <translation>Prototypage</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Ingénierie</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lancement</translation>
    </message>
    <message>
        <source>Brand and graphic design</source>
        <translation>Identité visuelle et graphisme</translation>
    </message>
    <message>
        <source>Briefing and research</source>
        <translation>Brief et recherche</translation>
    </message>
    <message>
        <source>Concepts</source>
        <translation>Pistes créatives</translation>
    </message>
    <message>
        <source>Final artwork</source>
        <translation>Exécution finale</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>Photographie</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Music and audio</source>
        <translation>Musique et audio</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>Mixage</translation>
    </message>
    <message>
        <source>Mastering</source>
        <translation>Mastering</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Writing and content</source>
        <translation>Rédaction et contenu</translation>
    </message>
    <message>
        <source>Drafting</source>
        <translation>Rédaction</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publication</translation>
    </message>
    <message>
        <source>Marketing campaign</source>
        <translation>Campagne marketing</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Architecture and 3D</source>
        <translation>Architecture et 3D</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Concept</translation>
    </message>
    <message>
        <source>Modelling</source>
        <translation>Modélisation</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Conseil</translation>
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
        <translation>Fiable · lu dans le journal de Resolve</translation>
    </message>
    <message>
        <source>Reliable · follows the project in front, also with several open</source>
        <translation>Fiable · suit le projet au premier plan, même si plusieurs sont ouverts</translation>
    </message>
    <message>
        <source>Reliable · the app says which file is open</source>
        <translation>Fiable · l&apos;application indique le fichier ouvert</translation>
    </message>
    <message>
        <source>Depends on the app · uses its window and the file in it</source>
        <translation>Selon l&apos;application · utilise sa fenêtre et le fichier qu&apos;elle affiche</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <source>No rate yet</source>
        <translation>Pas encore de tarif</translation>
    </message>
    <message>
        <source>%1 / hour from %2</source>
        <translation>%1 / heure depuis le %2</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / heure</translation>
    </message>
    <message>
        <source>No day rate yet</source>
        <translation>Pas encore de tarif journalier</translation>
    </message>
    <message>
        <source>%1 / day from %2</source>
        <translation>%1 / jour depuis le %2</translation>
    </message>
    <message>
        <source>%1 / day</source>
        <translation>%1 / jour</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 au total</translation>
    </message>
    <message>
        <source>No total yet</source>
        <translation>Pas encore de total</translation>
    </message>
    <message>
        <source>File manager</source>
        <translation>Gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>this month · today %1 · this week %2</source>
        <translation>ce mois-ci · aujourd&apos;hui %1 · cette semaine %2</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Its %1 of recorded time is deleted too. This can&apos;t be undone.</source>
        <translation>Son temps enregistré (%1) est aussi supprimé. Action irréversible.</translation>
    </message>
</context>
<context>
    <name>QAction</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>New Group…</source>
        <translation>Nouveau groupe…</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Worklark Help</source>
        <translation>Aide de Worklark</translation>
    </message>
    <message>
        <source>Email Support…</source>
        <translation>Écrire au support…</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Aide sur Worklark</translation>
    </message>
    <message>
        <source>Report a Bug…</source>
        <translation>Signaler un bug…</translation>
    </message>
    <message>
        <source>Recommend Worklark…</source>
        <translation>Recommander Worklark…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>An update is ready</source>
        <translation>Une mise à jour est prête</translation>
    </message>
    <message>
        <source>Only programs that run through XWayland are seen, so most of your work is not counted by itself.</source>
        <translation>Seuls les programmes passant par XWayland sont visibles, la plupart de votre travail n&apos;est donc pas compté automatiquement.</translation>
    </message>
    <message>
        <source>Windows and the front application are not seen, so nothing is counted by itself.</source>
        <translation>Les fenêtres et l&apos;application au premier plan ne sont pas visibles, rien n&apos;est donc compté automatiquement.</translation>
    </message>
    <message>
        <source>Worklark follows GNOME (with its extension), KDE Plasma and wlroots compositors such as Sway, and every X11 desktop. You can still start and stop counting by hand.</source>
        <translation>Worklark suit GNOME (avec son extension), KDE Plasma et les compositeurs wlroots comme Sway, ainsi que tout bureau X11. Vous pouvez toujours démarrer et arrêter le comptage à la main.</translation>
    </message>
    <message>
        <source>Worklark cannot follow this desktop</source>
        <translation>Worklark ne peut pas suivre ce bureau</translation>
    </message>
    <message>
        <source>Backups (*.json)</source>
        <translation>Sauvegardes (*.json)</translation>
    </message>
    <message>
        <source>Backup:</source>
        <translation>Sauvegarde :</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Choose where Worklark keeps its backups, like a folder on your NAS or an external drive.</source>
        <translation>Choisissez où Worklark conserve ses sauvegardes, par exemple un dossier sur votre NAS ou un disque externe.</translation>
    </message>
    <message>
        <source>Back Up Here</source>
        <translation>Sauvegarder ici</translation>
    </message>
    <message>
        <source>Choose a backup: a folder starting with “%1”, or the Worklark Backups folder for the newest one.</source>
        <translation>Choisissez une sauvegarde : un dossier commençant par « %1 », ou le dossier Sauvegardes Worklark pour la plus récente.</translation>
    </message>
    <message>
        <source>Worklark can&apos;t restore this</source>
        <translation>Worklark ne peut pas restaurer ceci</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t restore the backup</source>
        <translation>Worklark n&apos;a pas pu restaurer la sauvegarde</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>Phone call</source>
        <translation>Appel téléphonique</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Other work</source>
        <translation>Autre travail</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>Minutes, short</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Up to 12 hours</source>
        <translation>Jusqu&apos;à 12 heures</translation>
    </message>
    <message>
        <source> – now</source>
        <translation> – maintenant</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Rien n&apos;a été ajouté</translation>
    </message>
    <message>
        <source>That time was already counted.</source>
        <translation>Ce temps était déjà compté.</translation>
    </message>
    <message>
        <source> added: </source>
        <translation> ajouté : </translation>
    </message>
    <message>
        <source>To </source>
        <translation>À </translation>
    </message>
    <message>
        <source>. The rest was already counted.</source>
        <translation>. Le reste était déjà compté.</translation>
    </message>
</context>
<context>
    <name>RoundsCard</name>
    <message>
        <source>Feedback took %1% of the time on this project.</source>
        <translation>Les retours ont pris %1% du temps de ce projet.</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Start round %1</source>
        <translation>Lancer le tour %1</translation>
    </message>
    <message>
        <source>Start feedback round %1 from when?</source>
        <translation>À partir de quand lancer le tour de retours %1 ?</translation>
    </message>
    <message>
        <source>Time on %1 from then on counts toward round %2. Forgot to start it? Pick the day the changes began.</source>
        <translation>Le temps passé sur %1 à partir de là compte pour le tour %2. Vous avez oublié de le lancer ? Choisissez le jour où les modifications ont commencé.</translation>
    </message>
</context>
<context>
    <name>SessionEditor</name>
    <message>
        <source>Ends before it starts</source>
        <translation>Se termine avant de commencer</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Remove Worklark</source>
        <translation>Supprimer Worklark</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>That project isn&apos;t in Worklark anymore.</source>
        <translation>Ce projet n&apos;existe plus dans Worklark.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t start counting on %1.</source>
        <translation>Worklark n&apos;a pas pu commencer à compter %1.</translation>
    </message>
    <message>
        <source>Counting on %1.</source>
        <translation>Comptage de %1.</translation>
    </message>
    <message>
        <source>Worklark wasn&apos;t counting.</source>
        <translation>Worklark ne comptait pas.</translation>
    </message>
    <message>
        <source>Stopped counting on %1.</source>
        <translation>Comptage de %1 arrêté.</translation>
    </message>
    <message>
        <source>Worklark isn&apos;t running.</source>
        <translation>Worklark n&apos;est pas lancé.</translation>
    </message>
    <message>
        <source>%1 today, worth %2.</source>
        <translation>%1 aujourd&apos;hui, soit %2.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The running Worklark did not answer.</source>
        <translation>Le Worklark en cours n&apos;a pas répondu.</translation>
    </message>
</context>
<context>
    <name>SummaryData</name>
    <message>
        <source>Your hours</source>
        <translation>Vos heures</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>No client</source>
        <translation>Sans client</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>No time counted in this period.</source>
        <translation>Aucun temps compté sur cette période.</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Tous ensemble</translation>
    </message>
</context>
<context>
    <name>SummaryPdf</name>
    <message>
        <source>There is no private temporary folder.</source>
        <translation>Il n&apos;y a pas de dossier temporaire privé.</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>La page n&apos;a pas pu être dessinée.</translation>
    </message>
</context>
<context>
    <name>SummaryText</name>
    <message>
        <source>Total: %1 · %2</source>
        <comment>Hours, then money</comment>
        <translation>Total : %1 · %2</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Sans client</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Someone who left</source>
        <translation>Un ancien membre</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>à l&apos;instant</translation>
    </message>
    <message>
        <source>%1 minute ago</source>
        <translation>il y a %1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 hour ago</source>
        <translation>il y a %1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>%1 day ago</source>
        <translation>il y a %1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date %1</source>
        <translation>À jour %1</translation>
    </message>
</context>
<context>
    <name>Tracker</name>
    <message>
        <source>Feedback round %1 started</source>
        <translation>Tour de retours %1 lancé</translation>
    </message>
    <message>
        <source>Asking again in 10 minutes</source>
        <translation>Nouvelle question dans 10 minutes</translation>
    </message>
    <message>
        <source>Still counting</source>
        <translation>Toujours en cours</translation>
    </message>
    <message>
        <source>Now counting</source>
        <translation>Comptage en cours</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Absent de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>%1 counts here now</source>
        <translation>%1 compte ici maintenant</translation>
    </message>
    <message>
        <source>%1 closed, but %2 is still open.</source>
        <translation>%1 est fermé, mais %2 est toujours ouvert.</translation>
    </message>
    <message>
        <source>%1 closed, but %2 are still open.</source>
        <translation>%1 est fermé, mais %2 sont toujours ouverts.</translation>
    </message>
    <message>
        <source>%1 closed. %2 is still open.</source>
        <translation>%1 est fermé. %2 est toujours ouvert.</translation>
    </message>
    <message>
        <source>%1 closed. %2 are still open.</source>
        <translation>%1 est fermé. %2 sont toujours ouverts.</translation>
    </message>
    <message>
        <source>%1 is closed, and you&apos;ve been in %2 for %3 min. Was that for this project?</source>
        <translation>%1 est fermé, et vous êtes dans %2 depuis %3 min. Était-ce pour ce projet ?</translation>
    </message>
    <message>
        <source>Recognised %1</source>
        <translation>%1 reconnu</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paused while you&apos;re away</source>
        <translation>En pause pendant votre absence</translation>
    </message>
    <message>
        <source>Allow Worklark to see %1&apos;s tabs</source>
        <translation>Autoriser Worklark à voir les onglets de %1</translation>
    </message>
    <message>
        <source>Paused on %1</source>
        <translation>En pause sur %1</translation>
    </message>
    <message>
        <source>Paused: %1 is on another desktop</source>
        <translation>En pause : %1 est sur un autre bureau</translation>
    </message>
    <message>
        <source>Paused while you&apos;re in %1</source>
        <translation>En pause tant que vous êtes dans %1</translation>
    </message>
    <message>
        <source>Waiting for one of its apps</source>
        <translation>En attente d&apos;une de ses applications</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list in a sentence: the first names joined by commas, then the last name</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>A website open in a browser, e.g. &quot;figma.com in Firefox&quot;</extracomment>
        <translation>%1 dans %2</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Your projects, clients and hours</source>
        <translation>Vos projets, clients et heures</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>The widget&apos;s data</source>
        <translation>Les données du widget</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Its menu entries and icon</source>
        <translation>Ses entrées de menu et son icône</translation>
    </message>
    <message>
        <source>Its links to the browsers and GNOME Shell</source>
        <translation>Ses liens avec les navigateurs et GNOME Shell</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Another Worklark is using this data folder but does not answer.</source>
        <translation>Un autre Worklark utilise ce dossier de données mais ne répond pas.</translation>
    </message>
</context>
<context>
    <name>wl::AccessibilityRow</name>
    <message>
        <source>Worklark can see which project is open</source>
        <translation>Worklark voit quel projet est ouvert</translation>
    </message>
    <message>
        <source>Allow Accessibility to follow your projects</source>
        <translation>Autorisez l&apos;accessibilité pour suivre vos projets</translation>
    </message>
    <message>
        <source>Let Worklark see which project is open</source>
        <translation>Laisser Worklark voir quel projet est ouvert</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Autoriser…</translation>
    </message>
</context>
<context>
    <name>wl::Account</name>
    <message>
        <source>Couldn&apos;t save your name. Try again in a moment.</source>
        <translation>Impossible d&apos;enregistrer votre nom. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the photo. Try again in a moment.</source>
        <translation>Impossible d&apos;enregistrer la photo. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that. Try again in a moment.</source>
        <translation>Impossible d&apos;enregistrer. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Try again in a moment.</source>
        <translation>Impossible de joindre %1. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Your account is deleted.</source>
        <translation>Votre compte est supprimé.</translation>
    </message>
    <message>
        <source>You own a team. Delete the team first, then your account.</source>
        <translation>Vous êtes propriétaire d&apos;une équipe. Supprimez d&apos;abord l&apos;équipe, puis votre compte.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the account. Try again in a moment.</source>
        <translation>Impossible de supprimer le compte. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>That invite has expired. Ask for a new one.</source>
        <translation>Cette invitation a expiré. Demandez-en une nouvelle.</translation>
    </message>
    <message>
        <source>That invite was already used.</source>
        <translation>Cette invitation a déjà été utilisée.</translation>
    </message>
    <message>
        <source>That invite link doesn&apos;t work. Ask for a new one.</source>
        <translation>Ce lien d&apos;invitation ne fonctionne pas. Demandez-en un nouveau.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Check your connection and try again.</source>
        <translation>Impossible de joindre %1. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an email address.</source>
        <translation>Cela ne ressemble pas à une adresse e-mail.</translation>
    </message>
    <message>
        <source>That&apos;s a few codes in a row. Wait a bit and try again.</source>
        <translation>Trop de codes à la suite. Patientez un peu et réessayez.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send a code (%1). Try again in a moment.</source>
        <translation>Impossible d&apos;envoyer un code (%1). Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>That code isn&apos;t right. Check the email and try again.</source>
        <translation>Ce code est incorrect. Vérifiez l&apos;e-mail et réessayez.</translation>
    </message>
    <message>
        <source>That code has expired. Send a new one.</source>
        <translation>Ce code a expiré. Demandez-en un nouveau.</translation>
    </message>
    <message>
        <source>Couldn&apos;t sign in. Try again in a moment.</source>
        <translation>Connexion impossible. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>We need an email address to make your account. Try again and share it, or use your email.</source>
        <translation>Il nous faut une adresse e-mail pour créer votre compte. Réessayez en la partageant, ou utilisez votre e-mail.</translation>
    </message>
    <message>
        <source>Signing in didn&apos;t work. Try again, or use your email.</source>
        <translation>La connexion a échoué. Réessayez, ou utilisez votre e-mail.</translation>
    </message>
    <message>
        <source>Signing in took too long. Try again.</source>
        <translation>La connexion a pris trop de temps. Réessayez.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 to join the team. Open the invite link again in a moment.</source>
        <translation>Impossible de joindre %1 pour rejoindre l&apos;équipe. Rouvrez le lien d&apos;invitation dans un instant.</translation>
    </message>
    <message>
        <source>You&apos;re already in %1.</source>
        <translation>Vous faites déjà partie de %1.</translation>
    </message>
    <message>
        <source>You joined %1.</source>
        <translation>Vous avez rejoint %1.</translation>
    </message>
    <message>
        <source>You joined the team.</source>
        <translation>Vous avez rejoint l&apos;équipe.</translation>
    </message>
    <message>
        <source>Only the team&apos;s owner or an admin can do that.</source>
        <translation>Seul le propriétaire de l&apos;équipe ou un administrateur peut faire cela.</translation>
    </message>
    <message>
        <source>They&apos;re already in the team.</source>
        <translation>Cette personne fait déjà partie de l&apos;équipe.</translation>
    </message>
    <message>
        <source>That&apos;s a lot of invites in a row. Try again tomorrow.</source>
        <translation>Trop d&apos;invitations à la suite. Réessayez demain.</translation>
    </message>
    <message>
        <source>The owner can&apos;t leave. Delete the team instead.</source>
        <translation>Le propriétaire ne peut pas partir. Supprimez plutôt l&apos;équipe.</translation>
    </message>
    <message>
        <source>Type the team&apos;s name exactly to delete it.</source>
        <translation>Saisissez exactement le nom de l&apos;équipe pour la supprimer.</translation>
    </message>
    <message>
        <source>Give the team a name.</source>
        <translation>Donnez un nom à l&apos;équipe.</translation>
    </message>
    <message>
        <source>Add your name in your profile first, so the team knows who you are.</source>
        <translation>Ajoutez d&apos;abord votre nom dans votre profil, pour que l&apos;équipe sache qui vous êtes.</translation>
    </message>
    <message>
        <source>That didn&apos;t work. Try again in a moment.</source>
        <translation>Cela n&apos;a pas fonctionné. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>You were signed out. Sign in again in Settings.</source>
        <translation>Vous avez été déconnecté. Reconnectez-vous dans les Réglages.</translation>
    </message>
</context>
<context>
    <name>wl::AddTimeButton</name>
    <message>
        <source>Add time</source>
        <translation>Ajouter du temps</translation>
    </message>
    <message>
        <source>Add time you worked without Worklark counting</source>
        <translation>Ajouter du temps travaillé sans que Worklark compte</translation>
    </message>
</context>
<context>
    <name>wl::AddToProjectButton</name>
    <message>
        <source>Add to project</source>
        <translation>Ajouter au projet</translation>
    </message>
</context>
<context>
    <name>wl::AdminAccounts</name>
    <message>
        <source>email code</source>
        <translation>code par e-mail</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>just installed</source>
        <translation>vient d&apos;être installé</translation>
    </message>
    <message>
        <source>Search email or name</source>
        <translation>Rechercher un e-mail ou un nom</translation>
    </message>
    <message>
        <source>An account is made the first time someone signs in (Apple, Google or an email code). Macs are where they&apos;re signed in. News means they said yes to news by email.</source>
        <translation>Un compte est créé la première fois que quelqu&apos;un se connecte (Apple, Google ou un code par e-mail). Les Mac sont ceux où il est connecté. Actualités signifie qu&apos;il a accepté les actualités par e-mail.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>depuis le %1</translation>
    </message>
    <message>
        <source>seen %1</source>
        <translation>vu le %1</translation>
    </message>
    <message>
        <source>signs in with %1</source>
        <translation>se connecte avec %1</translation>
    </message>
    <message>
        <source>yes to news</source>
        <translation>oui aux actualités</translation>
    </message>
    <message>
        <source>A Mac</source>
        <translation>Un Mac</translation>
    </message>
    <message>
        <source>last %1</source>
        <translation>dernier le %1</translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Macs</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copier l&apos;e-mail</translation>
    </message>
    <message>
        <source>No accounts here.</source>
        <translation>Aucun compte ici.</translation>
    </message>
</context>
<context>
    <name>wl::AdminActivity</name>
    <message>
        <source>Email, Mac or ref code</source>
        <translation>E-mail, Mac ou code de parrainage</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Back to problems</source>
        <translation>Retour aux problèmes</translation>
    </message>
    <message>
        <source>Problems are downloads on a phone or PC (the Mac app won&apos;t open there) and bug reports. Likely bots are greyed out.</source>
        <translation>Les problèmes sont les téléchargements sur un téléphone ou un PC (l&apos;app Mac ne s&apos;y ouvre pas) et les rapports de bug. Les bots probables sont grisés.</translation>
    </message>
    <message>
        <source>Everything for %1</source>
        <translation>Tout pour %1</translation>
    </message>
    <message>
        <source>What went wrong in the last 30 days</source>
        <translation>Ce qui a mal tourné ces 30 derniers jours</translation>
    </message>
    <message>
        <source>Nothing recorded for &quot;%1&quot;.</source>
        <translation>Rien d&apos;enregistré pour « %1 ».</translation>
    </message>
    <message>
        <source>Nothing went wrong in the last 30 days.</source>
        <translation>Rien n&apos;a mal tourné ces 30 derniers jours.</translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>depuis %1</translation>
    </message>
    <message>
        <source>country %1</source>
        <translation>pays %1</translation>
    </message>
</context>
<context>
    <name>wl::AdminClient</name>
    <message>
        <source>Something went wrong (%1).</source>
        <translation>Une erreur s&apos;est produite (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1.</source>
        <translation>Impossible de joindre %1.</translation>
    </message>
    <message>
        <source>Log in first.</source>
        <translation>Connectez-vous d&apos;abord.</translation>
    </message>
    <message>
        <source>Sign in to Worklark first.</source>
        <translation>Connectez-vous d&apos;abord à Worklark.</translation>
    </message>
    <message>
        <source>Log in again.</source>
        <translation>Reconnectez-vous.</translation>
    </message>
</context>
<context>
    <name>wl::AdminGrowth</name>
    <message>
        <source>Referral payouts</source>
        <translation>Versements de parrainage</translation>
    </message>
    <message>
        <source>Send the money by bank transfer, then press Mark as paid. Each friend who buys through someone&apos;s link gives them €2.50 credit (counted after 14 days, if the friend kept Worklark). From €25 they ask for it on their account page. Mark as paid emails them and you the statement.</source>
        <translation>Envoyez l&apos;argent par virement, puis cliquez sur Marquer comme payé. Chaque ami qui achète via le lien de quelqu&apos;un lui rapporte 2,50 € de crédit (compté après 14 jours, si l&apos;ami a gardé Worklark). À partir de 25 €, il le demande sur la page de son compte. Marquer comme payé vous envoie, à lui et à vous, le relevé par e-mail.</translation>
    </message>
    <message>
        <source>Windows interest</source>
        <translation>Intérêt pour Windows</translation>
    </message>
    <message>
        <source>News list: accounts that said yes to news by email</source>
        <translation>Liste d&apos;actualités : comptes qui ont accepté les actualités par e-mail</translation>
    </message>
    <message>
        <source>Search email</source>
        <translation>Rechercher un e-mail</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Waitlist</source>
        <translation>Liste d&apos;attente</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>Télécharger le CSV</translation>
    </message>
    <message>
        <source>Launch email</source>
        <translation>E-mail de lancement</translation>
    </message>
    <message>
        <source>Send the launch email</source>
        <translation>Envoyer l&apos;e-mail de lancement</translation>
    </message>
    <message>
        <source>Sent %1 to %2? They and you get an email with the payout statement (PDF).</source>
        <translation>%1 envoyé à %2 ? Vous recevez tous deux un e-mail avec le relevé de versement (PDF).</translation>
    </message>
    <message>
        <source>Mark as paid</source>
        <translation>Marquer comme payé</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>asked %1</source>
        <translation>demandé le %1</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>payé le %1</translation>
    </message>
    <message>
        <source>People: 1 person who gave the site their email</source>
        <translation>Personnes : 1 personne qui a donné son e-mail au site</translation>
    </message>
    <message numerus="yes">
        <source>People: %n people who gave the site their email</source>
        <translation>
            <numerusform>Personnes : %n personne qui a donné son e-mail au site</numerusform>
            <numerusform>Personnes : %n personnes qui ont donné leur e-mail au site</numerusform>
        </translation>
    </message>
    <message>
        <source>updates</source>
        <translation>mises à jour</translation>
    </message>
    <message>
        <source>download link</source>
        <translation>lien de téléchargement</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>through %1</source>
        <translation>via %1</translation>
    </message>
    <message>
        <source>asked for the link on a phone or PC</source>
        <translation>a demandé le lien sur un téléphone ou un PC</translation>
    </message>
    <message>
        <source>friend code %1</source>
        <translation>code ami %1</translation>
    </message>
    <message>
        <source>no launch email yet</source>
        <translation>pas encore d&apos;e-mail de lancement</translation>
    </message>
    <message>
        <source>had the launch email</source>
        <translation>a reçu l&apos;e-mail de lancement</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Most votes from: %1</source>
        <translation>Le plus de votes depuis : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people on the waitlist haven&apos;t had it yet.</source>
        <translation>
            <numerusform>%1 personne sur %n de la liste d&apos;attente ne l&apos;a pas encore reçu.</numerusform>
            <numerusform>%1 personnes sur %n de la liste d&apos;attente ne l&apos;ont pas encore reçu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n people on the waitlist have had it.</source>
        <translation>
            <numerusform>La %n personne de la liste d&apos;attente l&apos;a reçu.</numerusform>
            <numerusform>Les %n personnes de la liste d&apos;attente l&apos;ont toutes reçu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy 1 address</source>
        <translation>Copier 1 adresse</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n addresses</source>
        <translation>
            <numerusform>Copier %n adresse</numerusform>
            <numerusform>Copier %n adresses</numerusform>
        </translation>
    </message>
    <message>
        <source>Send the launch email to 1 person now? Each gets it once.</source>
        <translation>Envoyer maintenant l&apos;e-mail de lancement à 1 personne ? Chacun le reçoit une seule fois.</translation>
    </message>
    <message numerus="yes">
        <source>Send the launch email to %n people now? Each gets it once.</source>
        <translation>
            <numerusform>Envoyer maintenant l&apos;e-mail de lancement à %n personne ? Chacun le reçoit une seule fois.</numerusform>
            <numerusform>Envoyer maintenant l&apos;e-mail de lancement à %n personnes ? Chacun le reçoit une seule fois.</numerusform>
        </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message numerus="yes">
        <source>Sent to %n people.</source>
        <translation>
            <numerusform>Envoyé à %n personne.</numerusform>
            <numerusform>Envoyé à %n personnes.</numerusform>
        </translation>
    </message>
    <message>
        <source>No payouts asked for yet.</source>
        <translation>Aucun versement demandé pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Relevé</translation>
    </message>
    <message>
        <source>Copy IBAN</source>
        <translation>Copier l&apos;IBAN</translation>
    </message>
    <message>
        <source>paid</source>
        <translation>payé</translation>
    </message>
    <message>
        <source>to pay</source>
        <translation>à payer</translation>
    </message>
    <message>
        <source>Copy addresses</source>
        <translation>Copier les adresses</translation>
    </message>
    <message>
        <source>yes since %1</source>
        <translation>oui depuis le %1</translation>
    </message>
    <message>
        <source>Nobody yet.</source>
        <translation>Personne pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Nobody here yet.</source>
        <translation>Personne ici pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copier l&apos;e-mail</translation>
    </message>
</context>
<context>
    <name>wl::AdminHome</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>Vous attend</translation>
    </message>
    <message>
        <source>Downloads and Macs</source>
        <translation>Téléchargements et Mac</translation>
    </message>
    <message>
        <source>Downloads count once per visitor per day. A Mac counts as active when Worklark checked in; &quot;gone quiet&quot; means not for 30 days, which usually means it was removed.</source>
        <translation>Les téléchargements comptent une fois par visiteur et par jour. Un Mac compte comme actif quand Worklark s&apos;est signalé ; « silencieux » signifie pas depuis 30 jours, ce qui veut souvent dire qu&apos;il a été supprimé.</translation>
    </message>
    <message>
        <source>Today: %1, no problems this week</source>
        <translation>Aujourd&apos;hui : %1, aucun problème cette semaine</translation>
    </message>
    <message>
        <source>Today: %1, %2 this week</source>
        <translation>Aujourd&apos;hui : %1, %2 cette semaine</translation>
    </message>
    <message numerus="yes">
        <source>%n want news</source>
        <translation>
            <numerusform>%n veut des actualités</numerusform>
            <numerusform>%n veulent des actualités</numerusform>
        </translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Referrals owed</source>
        <translation>Parrainages dus</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Rien à payer</translation>
    </message>
    <message>
        <source>1 payout to send</source>
        <translation>1 versement à envoyer</translation>
    </message>
    <message numerus="yes">
        <source>%n payouts to send</source>
        <translation>
            <numerusform>%n versement à envoyer</numerusform>
            <numerusform>%n versements à envoyer</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows votes</source>
        <translation>Votes Windows</translation>
    </message>
    <message numerus="yes">
        <source>%n this week</source>
        <translation>
            <numerusform>%n cette semaine</numerusform>
            <numerusform>%n cette semaine</numerusform>
        </translation>
    </message>
    <message>
        <source>Send %1 to %2</source>
        <translation>Envoyer %1 à %2</translation>
    </message>
    <message>
        <source>Referral payout, asked %1</source>
        <translation>Versement de parrainage, demandé le %1</translation>
    </message>
    <message>
        <source>%1 is full</source>
        <translation>%1 est complète</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people, %2 waiting</source>
        <translation>
            <numerusform>%1 sur %n personne, %2 en attente</numerusform>
            <numerusform>%1 sur %n personnes, %2 en attente</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>1 more problem this week</source>
        <translation>1 autre problème cette semaine</translation>
    </message>
    <message numerus="yes">
        <source>%n more problems this week</source>
        <translation>
            <numerusform>%n autre problème cette semaine</numerusform>
            <numerusform>%n autres problèmes cette semaine</numerusform>
        </translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>Voir l&apos;activité</translation>
    </message>
    <message>
        <source>Nothing. All calm.</source>
        <translation>Rien. Tout est calme.</translation>
    </message>
</context>
<context>
    <name>wl::AdminInbox</name>
    <message>
        <source>Mail sent to addresses at worklark.app, and bug reports from the app</source>
        <translation>Courrier envoyé aux adresses de worklark.app et rapports de bug de l&apos;app</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this message.</source>
        <translation>Impossible de charger ce message.</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 à %2</translation>
    </message>
    <message>
        <source>cc %1</source>
        <translation>cc %1</translation>
    </message>
    <message>
        <source>%1 (%2 KB)</source>
        <translation>%1 (%2 Ko)</translation>
    </message>
    <message>
        <source>Couldn&apos;t load %1 just now.</source>
        <translation>Impossible de charger %1 pour l&apos;instant.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Rien ici.</translation>
    </message>
</context>
<context>
    <name>wl::AdminLogin</name>
    <message>
        <source>Log in once on this computer. It then opens straight away for 90 days.</source>
        <translation>Connectez-vous une fois sur cet ordinateur. Il s&apos;ouvrira ensuite directement pendant 90 jours.</translation>
    </message>
    <message>
        <source>Admin password</source>
        <translation>Mot de passe administrateur</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Code à 6 chiffres</translation>
    </message>
    <message>
        <source>Email me a code instead</source>
        <translation>M&apos;envoyer plutôt un code par e-mail</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>A code is on its way to your inbox.</source>
        <translation>Un code arrive dans votre boîte de réception.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>Saisissez le code de votre application d&apos;authentification.</translation>
    </message>
    <message>
        <source>Sent. Check your inbox.</source>
        <translation>Envoyé. Consultez votre boîte de réception.</translation>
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
        <translation>Afficher</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Gone quiet</source>
        <translation>Silencieux</translation>
    </message>
    <message>
        <source>A Mac shows an email address when it sent a bug report with one. Press Story to see everything that happened on it.</source>
        <translation>Un Mac affiche une adresse e-mail quand il a envoyé un rapport de bug avec une adresse. Cliquez sur Historique pour voir tout ce qui s&apos;y est passé.</translation>
    </message>
    <message>
        <source>1 Mac, from their daily check-in</source>
        <translation>1 Mac, d&apos;après son signalement quotidien</translation>
    </message>
    <message numerus="yes">
        <source>%n Macs, from their daily check-in</source>
        <translation>
            <numerusform>%n Mac, d&apos;après son signalement quotidien</numerusform>
            <numerusform>%n Mac, d&apos;après leur signalement quotidien</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>First opened %1</source>
        <translation>Ouvert pour la première fois le %1</translation>
    </message>
    <message>
        <source>last seen %1</source>
        <translation>vu pour la dernière fois le %1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>téléchargé le %1</translation>
    </message>
    <message>
        <source>No Macs here yet.</source>
        <translation>Aucun Mac ici pour l&apos;instant.</translation>
    </message>
    <message>
        <source>quiet</source>
        <translation>silencieux</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Historique</translation>
    </message>
</context>
<context>
    <name>wl::AdminPages</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Rien ici pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>wl::AdminSection</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Macs</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>Croissance</translation>
    </message>
</context>
<context>
    <name>wl::AdminTeams</name>
    <message>
        <source>A team&apos;s people limit is how many people it may have. Owners ask for more by mail: raise the limit here when an owner asks. Invites stop at the limit.</source>
        <translation>La limite de personnes d&apos;une équipe est le nombre de personnes qu&apos;elle peut avoir. Les propriétaires en demandent plus par e-mail : augmentez la limite ici quand un propriétaire le demande. Les invitations s&apos;arrêtent à la limite.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people</source>
        <translation>
            <numerusform>%1 sur %n personne</numerusform>
            <numerusform>%1 sur %n personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>depuis le %1</translation>
    </message>
    <message>
        <source>How many people may %1 have?</source>
        <translation>Combien de personnes %1 peut-elle avoir ?</translation>
    </message>
    <message>
        <source>How many people may this team have?</source>
        <translation>Combien de personnes cette équipe peut-elle avoir ?</translation>
    </message>
    <message>
        <source>No teams yet.</source>
        <translation>Aucune équipe pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Change limit</source>
        <translation>Modifier la limite</translation>
    </message>
</context>
<context>
    <name>wl::AdminTexts</name>
    <message>
        <source>Probably a bot (opened the download link without pressing it, as %1)</source>
        <translation>Probablement un bot (a ouvert le lien de téléchargement sans cliquer dessus, en tant que %1)</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Downloaded on %1: the Mac app won&apos;t open there</source>
        <translation>Téléchargé sur %1 : l&apos;app Mac ne s&apos;y ouvre pas</translation>
    </message>
    <message>
        <source> (pressed %1)</source>
        <translation> (a cliqué sur %1)</translation>
    </message>
    <message>
        <source>download it anyway</source>
        <translation>télécharger quand même</translation>
    </message>
    <message>
        <source>Worklark %1 ran for the first time</source>
        <translation>Worklark %1 s&apos;est lancé pour la première fois</translation>
    </message>
    <message>
        <source>Bug report: %1</source>
        <translation>Rapport de bug : %1</translation>
    </message>
    <message>
        <source> (with crash log)</source>
        <translation> (avec journal de plantage)</translation>
    </message>
</context>
<context>
    <name>wl::AdminView</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Forget this computer</source>
        <translation>Oublier cet ordinateur</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Flows on %1</source>
        <translation>Parcours sur %1</translation>
    </message>
    <message>
        <source>Two-step setup on %1</source>
        <translation>Validation en deux étapes sur %1</translation>
    </message>
</context>
<context>
    <name>wl::AppChip</name>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Choose which websites count</source>
        <translation>Choisir quels sites web comptent</translation>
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
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Rechercher des applications</translation>
    </message>
    <message>
        <source>Add work apps</source>
        <translation>Ajouter des applications de travail</translation>
    </message>
    <message>
        <source>Add helper apps</source>
        <translation>Ajouter des applications d&apos;appoint</translation>
    </message>
    <message>
        <source>Apps for %1</source>
        <translation>Applications pour %1</translation>
    </message>
    <message>
        <source>this phase</source>
        <translation>cette phase</translation>
    </message>
    <message>
        <source>Always ask in these apps</source>
        <translation>Toujours demander dans ces applications</translation>
    </message>
    <message>
        <source>Opening one asks to start this project.</source>
        <translation>En ouvrir une propose de lancer ce projet.</translation>
    </message>
    <message>
        <source>Counted only while this project runs.</source>
        <translation>Comptées seulement quand ce projet est en cours.</translation>
    </message>
    <message>
        <source>Opening one moves the project into this phase.</source>
        <translation>En ouvrir une fait passer le projet à cette phase.</translation>
    </message>
    <message>
        <source>Opening one always asks what you&apos;re working on.</source>
        <translation>En ouvrir une demande toujours sur quoi vous travaillez.</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Ouvertes</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Toutes les applications</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Helper app in this project</source>
        <translation>Application d&apos;appoint de ce projet</translation>
    </message>
    <message>
        <source>Work app in this project</source>
        <translation>Application de travail de ce projet</translation>
    </message>
    <message>
        <source>No app called “%1”</source>
        <translation>Aucune application nommée « %1 »</translation>
    </message>
</context>
<context>
    <name>wl::AppSuggestionCard</name>
    <message>
        <source>this project</source>
        <translation>ce projet</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>Ajouter %1 à %2 ?</translation>
    </message>
    <message>
        <source>You keep switching between %1 and %2. Its time would count on this project too.</source>
        <translation>Vous passez souvent de %1 à %2. Son temps compterait aussi pour ce projet.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
</context>
<context>
    <name>wl::AppUsageView</name>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>in apps %1, while you were at your computer</source>
        <translation>dans les applications %1, quand vous étiez à l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Nothing yet. Worklark counts the app in front whenever you&apos;re at your computer, with or without a project.</source>
        <translation>Rien pour l&apos;instant. Worklark compte l&apos;application au premier plan dès que vous êtes à l&apos;ordinateur, avec ou sans projet.</translation>
    </message>
</context>
<context>
    <name>wl::AskCard</name>
    <message numerus="yes">
        <source>%n calls on your phone to sort</source>
        <translation>
            <numerusform>%n appel sur votre téléphone à classer</numerusform>
            <numerusform>%n appels sur votre téléphone à classer</numerusform>
        </translation>
    </message>
    <message>
        <source>Other project</source>
        <translation>Autre projet</translation>
    </message>
    <message>
        <source>Not work</source>
        <translation>Pas du travail</translation>
    </message>
</context>
<context>
    <name>wl::Asks</name>
    <message>
        <source>%1 call</source>
        <translation>Appel %1</translation>
    </message>
    <message>
        <source>Call with %1</source>
        <translation>Appel avec %1</translation>
    </message>
</context>
<context>
    <name>wl::AwayCard</name>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes, count it</source>
        <translation>Oui, le compter</translation>
    </message>
    <message>
        <source>You were away %1</source>
        <translation>Vous étiez absent %1</translation>
    </message>
    <message>
        <source>%1 – %2, during %3. Count this time?</source>
        <translation>%1 – %2, pendant %3. Compter ce temps ?</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>ce projet</translation>
    </message>
</context>
<context>
    <name>wl::BetaTag</name>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
</context>
<context>
    <name>wl::BreakCard</name>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Taking one</source>
        <translation>J&apos;en prends une</translation>
    </message>
</context>
<context>
    <name>wl::BudgetAlerts</name>
    <message>
        <source>%1 is over its %2 days</source>
        <translation>%1 a dépassé ses %2 jours</translation>
    </message>
    <message>
        <source>You&apos;ve now worked %1 days on it. Time to talk to the client, or to wrap up.</source>
        <translation>Vous y avez maintenant consacré %1 jours. C&apos;est le moment d&apos;en parler au client, ou de conclure.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 days</source>
        <translation>%1 : %2 sur %3 jours</translation>
    </message>
    <message>
        <source>That&apos;s 80% of the days agreed. Good moment to check how much is left to do.</source>
        <translation>Cela fait 80 % des jours convenus. Bon moment pour voir ce qu&apos;il reste à faire.</translation>
    </message>
    <message>
        <source>Open Worklark to see where the time went.</source>
        <translation>Ouvrez Worklark pour voir où est passé le temps.</translation>
    </message>
    <message>
        <source>%1 is over budget</source>
        <translation>%1 a dépassé son budget</translation>
    </message>
    <message>
        <source>%1 is at 80% of its budget</source>
        <translation>%1 atteint 80 % de son budget</translation>
    </message>
</context>
<context>
    <name>wl::BugReportSheet</name>
    <message>
        <source>Report a bug</source>
        <translation>Signaler un bug</translation>
    </message>
    <message>
        <source>Tell what happened; Worklark adds the version and your system so you don&apos;t have to.</source>
        <translation>Décrivez ce qui s&apos;est passé ; Worklark ajoute la version et votre système pour vous.</translation>
    </message>
    <message>
        <source>What happened?</source>
        <translation>Que s&apos;est-il passé ?</translation>
    </message>
    <message>
        <source>What did you expect instead? (optional)</source>
        <translation>Qu&apos;attendiez-vous à la place ? (facultatif)</translation>
    </message>
    <message>
        <source>Attach Worklark&apos;s log of what it saw in your apps</source>
        <translation>Joindre le journal de ce que Worklark a vu dans vos applications</translation>
    </message>
    <message>
        <source>Attach the latest crash report (%1)</source>
        <translation>Joindre le dernier rapport de plantage (%1)</translation>
    </message>
    <message>
        <source>Your email, if you&apos;d like a reply (optional)</source>
        <translation>Votre e-mail, si vous souhaitez une réponse (facultatif)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Sent. Thank you!</source>
        <translation>Envoyé. Merci !</translation>
    </message>
    <message>
        <source>Couldn&apos;t send it just now. The report is copied, so you can paste it into an email to %1.</source>
        <translation>Impossible d&apos;envoyer pour l&apos;instant. Le rapport est copié, vous pouvez le coller dans un e-mail à %1.</translation>
    </message>
</context>
<context>
    <name>wl::CalendarView</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Go to this month</source>
        <translation>Aller à ce mois-ci</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
</context>
<context>
    <name>wl::CalendarWatcher</name>
    <message>
        <source>Calendar event</source>
        <translation>Événement d&apos;agenda</translation>
    </message>
</context>
<context>
    <name>wl::Celebration</name>
    <message>
        <source>Let&apos;s go</source>
        <translation>C&apos;est parti</translation>
    </message>
</context>
<context>
    <name>wl::ClientView</name>
    <message>
        <source>Delete client</source>
        <translation>Supprimer le client</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Name of the person you work with</source>
        <translation>Nom de votre interlocuteur</translation>
    </message>
    <message>
        <source>For invoices and summaries</source>
        <translation>Pour les factures et les récapitulatifs</translation>
    </message>
    <message>
        <source>Address, VAT number, anything useful</source>
        <translation>Adresse, numéro de TVA, toute info utile</translation>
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
        <translation>Notes</translation>
    </message>
    <message>
        <source>Usual rate</source>
        <translation>Tarif habituel</translation>
    </message>
    <message>
        <source>Per hour</source>
        <translation>À l&apos;heure</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>À la journée</translation>
    </message>
    <message>
        <source>/ hour</source>
        <translation>/ heure</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <source>/ day</source>
        <translation>/ jour</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Journée de travail</translation>
    </message>
    <message>
        <source>Projects for %1 use it unless they have their own.</source>
        <translation>Les projets de %1 l&apos;utilisent s&apos;ils n&apos;ont pas le leur.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>No projects yet. Link one from its page: the Add client button under its name.</source>
        <translation>Aucun projet pour l&apos;instant. Liez-en un depuis sa page : bouton Ajouter un client sous son nom.</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivés</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Its projects and their hours stay; they just won&apos;t have a client.</source>
        <translation>Ses projets et leurs heures sont conservés ; ils n&apos;auront simplement plus de client.</translation>
    </message>
    <message>
        <source>All clients</source>
        <translation>Tous les clients</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Edit Logo…</source>
        <translation>Modifier le logo…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Supprimer le logo</translation>
    </message>
    <message>
        <source>Delete client…</source>
        <translation>Supprimer le client…</translation>
    </message>
</context>
<context>
    <name>wl::ClientsView</name>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 projet</translation>
    </message>
    <message>
        <source>No clients yet</source>
        <translation>Aucun client pour l&apos;instant</translation>
    </message>
    <message>
        <source>Add the people and companies you work for. Link projects to them, give them a rate once, and see over the months and years what each one brings in.</source>
        <translation>Ajoutez les personnes et entreprises pour qui vous travaillez. Liez-leur des projets, donnez-leur un tarif une fois pour toutes, et voyez au fil des mois et des années ce que chacun rapporte.</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nouveau client</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n projet</numerusform>
            <numerusform>%n projets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::DataFileAlerts</name>
    <message>
        <source>Worklark couldn&apos;t read its data</source>
        <translation>Worklark n&apos;a pas pu lire ses données</translation>
    </message>
    <message>
        <source>Nothing was deleted: the old file is kept at %1.</source>
        <translation>Rien n&apos;a été supprimé : l&apos;ancien fichier est conservé dans %1.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t save your data</source>
        <translation>Worklark n&apos;a pas pu enregistrer vos données</translation>
    </message>
    <message>
        <source>%1 (%2). Worklark keeps your changes while it runs and tries again with every change.</source>
        <translation>%1 (%2). Worklark garde vos modifications tant qu&apos;il tourne et réessaie à chaque modification.</translation>
    </message>
</context>
<context>
    <name>wl::DayDetail</name>
    <message>
        <source>%1 worked · 1 project</source>
        <translation>%1 de travail · 1 projet</translation>
    </message>
    <message>
        <source>Nothing counted on %1.</source>
        <translation>Rien de compté le %1.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message numerus="yes">
        <source>%1 worked · %n projects</source>
        <translation>
            <numerusform>%1 de travail · %n projet</numerusform>
            <numerusform>%1 de travail · %n projets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::DayStrip</name>
    <message>
        <source>Nothing counted yet today</source>
        <translation>Rien de compté aujourd&apos;hui pour l&apos;instant</translation>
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
        <translation>Pas encore sur un projet</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>%1 – %2 · %3</source>
        <translation>%1 – %2 · %3</translation>
    </message>
    <message>
        <source>Forgot to say which project? Add the time here.</source>
        <translation>Oublié d&apos;indiquer le projet ? Ajoutez le temps ici.</translation>
    </message>
    <message>
        <source>Everything you did yesterday is on a project.</source>
        <translation>Tout ce que vous avez fait hier est sur un projet.</translation>
    </message>
    <message>
        <source>Everything you did today is on a project.</source>
        <translation>Tout ce que vous avez fait aujourd&apos;hui est sur un projet.</translation>
    </message>
</context>
<context>
    <name>wl::ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Export: summary as PDF, spreadsheet or text</source>
        <translation>Exporter : récapitulatif en PDF, tableur ou texte</translation>
    </message>
    <message>
        <source>Export as a spreadsheet</source>
        <translation>Exporter en tableur</translation>
    </message>
    <message>
        <source>Summary as PDF…</source>
        <translation>Récapitulatif en PDF…</translation>
    </message>
    <message>
        <source>Spreadsheet (CSV)…</source>
        <translation>Tableur (CSV)…</translation>
    </message>
    <message>
        <source>Copy summary</source>
        <translation>Copier le récapitulatif</translation>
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
        <translation>Bilan du matin</translation>
    </message>
    <message>
        <source>Each morning, how long you were at your computer yesterday.</source>
        <translation>Chaque matin, le temps passé à l&apos;ordinateur la veille.</translation>
    </message>
    <message>
        <source>Break reminder</source>
        <translation>Rappel de pause</translation>
    </message>
    <message>
        <source>A gentle nudge after two hours at your computer.</source>
        <translation>Un petit rappel après deux heures à l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Focus timer</source>
        <translation>Minuteur de concentration</translation>
    </message>
    <message>
        <source>Work in rounds with short breaks in between.</source>
        <translation>Travaillez par séries avec de courtes pauses entre elles.</translation>
    </message>
    <message>
        <source>Helper apps</source>
        <translation>Applications d&apos;appoint</translation>
    </message>
    <message>
        <source>The file manager counts too, as do Firefox or Claude once you add them, and Worklark checks you&apos;re still working.</source>
        <translation>Le gestionnaire de fichiers compte aussi, comme Firefox ou Claude une fois ajoutés, et Worklark vérifie que vous travaillez toujours.</translation>
    </message>
    <message>
        <source>Calls and meetings</source>
        <translation>Appels et réunions</translation>
    </message>
    <message>
        <source>In Zoom, Teams or Meet, a small card asks which project.</source>
        <translation>Dans Zoom, Teams ou Meet, une petite carte demande quel projet.</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Track hours together, with up to five people.</source>
        <translation>Suivez vos heures ensemble, jusqu&apos;à cinq personnes.</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Recommander Worklark</translation>
    </message>
    <message>
        <source>Friends get 10% off, and you earn credit.</source>
        <translation>Vos amis ont 10 % de réduction, et vous gagnez du crédit.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>wl::FinderChip</name>
    <message>
        <source>Always counts</source>
        <translation>Compte toujours</translation>
    </message>
    <message>
        <source>Finding and moving files is part of the work, so the file manager counts on every project</source>
        <translation>Trouver et déplacer des fichiers fait partie du travail : le gestionnaire de fichiers compte donc pour tous les projets</translation>
    </message>
</context>
<context>
    <name>wl::FinishSheet</name>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>You worked **%1** on it</source>
        <translation>Vous y avez travaillé **%1**</translation>
    </message>
    <message>
        <source>, between %1 and %2</source>
        <translation>, entre le %1 et le %2</translation>
    </message>
    <message>
        <source>You finished in **%1**, right on the %2 you planned.</source>
        <translation>Vous avez terminé en **%1**, pile les %2 prévus.</translation>
    </message>
    <message>
        <source>You finished in **%1**, right on the %2 agreed.</source>
        <translation>Vous avez terminé en **%1**, pile les %2 convenus.</translation>
    </message>
    <message>
        <source>You finished in **%1** instead of the %2 you planned, so each day earned **%3** instead of %4.</source>
        <translation>Vous avez terminé en **%1** au lieu des %2 prévus : chaque jour a donc rapporté **%3** au lieu de %4.</translation>
    </message>
    <message>
        <source>It took **%1** instead of the %2 you planned, so each day earned **%3** instead of %4.</source>
        <translation>Cela a pris **%1** au lieu des %2 prévus : chaque jour a donc rapporté **%3** au lieu de %4.</translation>
    </message>
    <message>
        <source>You finished in **%1** instead of the %2 agreed. Billing the agreed days, each day worked earned **%3**.</source>
        <translation>Vous avez terminé en **%1** au lieu des %2 convenus. En facturant les jours convenus, chaque jour travaillé a rapporté **%3**.</translation>
    </message>
    <message>
        <source>It took **%1** instead of the %2 agreed. Those extra %3 are worth **%4** at your day rate, so it may be worth billing them.</source>
        <translation>Cela a pris **%1** au lieu des %2 convenus. Ces %3 en plus valent **%4** à votre tarif journalier : il peut être utile de les facturer.</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Travaillé</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Forfait</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Earned per day</source>
        <translation>Gain par jour</translation>
    </message>
    <message>
        <source>Day rate</source>
        <translation>Tarif journalier</translation>
    </message>
    <message>
        <source>Agreed</source>
        <translation>Convenu</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / heure</translation>
    </message>
    <message>
        <source>Earned per hour</source>
        <translation>Gain par heure</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Du – au</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>%1 is finished.</source>
        <translation>%1 est terminé.</translation>
    </message>
    <message>
        <source>Keep it open</source>
        <translation>Le garder ouvert</translation>
    </message>
    <message>
        <source>Undo: the project goes back to your open projects</source>
        <translation>Annuler : le projet revient dans vos projets ouverts</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>wl::Focus</name>
    <message>
        <source>Time for a longer break</source>
        <translation>C&apos;est l&apos;heure d&apos;une longue pause</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>C&apos;est l&apos;heure d&apos;une pause</translation>
    </message>
    <message>
        <source>Break&apos;s over</source>
        <translation>La pause est finie</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes. Stand up, look away from the screen.</source>
        <translation>
            <numerusform>%n minute. Levez-vous, quittez l&apos;écran des yeux.</numerusform>
            <numerusform>%n minutes. Levez-vous, quittez l&apos;écran des yeux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Click to start the next %n minutes.</source>
        <translation>
            <numerusform>Cliquez pour lancer %n minute de plus.</numerusform>
            <numerusform>Cliquez pour lancer les %n minutes suivantes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::FocusLine</name>
    <message>
        <source>Break&apos;s over</source>
        <translation>La pause est finie</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Concentration %1 min</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Take your break now</source>
        <translation>Prendre la pause maintenant</translation>
    </message>
    <message>
        <source>Stop the focus timer</source>
        <translation>Arrêter le minuteur de concentration</translation>
    </message>
    <message>
        <source>Skip the break</source>
        <translation>Passer la pause</translation>
    </message>
    <message numerus="yes">
        <source>Focus for %n minutes, then take a break</source>
        <translation>
            <numerusform>Concentration pendant %n minute, puis une pause</numerusform>
            <numerusform>Concentration pendant %n minutes, puis une pause</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::FoldButton</name>
    <message>
        <source>Fold</source>
        <translation>Replier</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>Déplier</translation>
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
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Bienvenue dans Worklark</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Comment vous appelez-vous ?</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Moving from another computer? Restore a backup…</source>
        <translation>Vous venez d&apos;un autre ordinateur ? Restaurer une sauvegarde…</translation>
    </message>
    <message>
        <source>A few things Worklark does</source>
        <translation>Quelques fonctions de Worklark</translation>
    </message>
    <message>
        <source>You can change all of this later in Settings.</source>
        <translation>Vous pourrez modifier tout cela plus tard dans les Réglages.</translation>
    </message>
    <message>
        <source>Now go and do some good work.</source>
        <translation>Maintenant, au travail, et faites du bon boulot.</translation>
    </message>
</context>
<context>
    <name>wl::GroupIconPicker</name>
    <message>
        <source>Choose Image…</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Choose an image for %1</source>
        <translation>Choisir une image pour %1</translation>
    </message>
</context>
<context>
    <name>wl::GroupView</name>
    <message>
        <source>Archived</source>
        <translation>Archivés</translation>
    </message>
    <message>
        <source>%1 %2, across 1 project</source>
        <translation>%1 %2, sur 1 projet</translation>
    </message>
    <message>
        <source>Change the icon</source>
        <translation>Changer l&apos;icône</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>No projects yet. New projects here start at this group&apos;s rate.</source>
        <translation>Aucun projet pour l&apos;instant. Les nouveaux projets créés ici démarrent au tarif de ce groupe.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, across %n projects</source>
        <translation>
            <numerusform>%1 %2, sur %n projet</numerusform>
            <numerusform>%1 %2, sur %n projets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::GroupsPage</name>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 projet</translation>
    </message>
    <message>
        <source>No groups yet</source>
        <translation>Aucun groupe pour l&apos;instant</translation>
    </message>
    <message>
        <source>Groups keep related projects together, like a channel you keep making videos for. Projects for a client are already together under Clients.</source>
        <translation>Les groupes rassemblent des projets liés, comme une chaîne pour laquelle vous faites régulièrement des vidéos. Les projets d&apos;un client sont déjà regroupés sous Clients.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n projet</numerusform>
            <numerusform>%n projets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::HeadlineNumber</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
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
        <translation>1 mission</translation>
    </message>
    <message>
        <source>Your jobs take about as long as you sell them (%1).</source>
        <translation>Vos missions durent à peu près ce que vous les vendez (%1).</translation>
    </message>
    <message>
        <source>On average your jobs take %1% longer than sold (%2). Worth adding to your next quote.</source>
        <translation>En moyenne, vos missions prennent %1% de temps de plus que vendu (%2). À prendre en compte dans votre prochain devis.</translation>
    </message>
    <message>
        <source>On average your jobs take %1% less time than sold (%2).</source>
        <translation>En moyenne, vos missions prennent %1% de temps de moins que vendu (%2).</translation>
    </message>
    <message>
        <source>How long jobs really take</source>
        <translation>Durée réelle des missions</translation>
    </message>
    <message>
        <source>%1 sold</source>
        <translation>%1 vendu</translation>
    </message>
    <message>
        <source>%1 real</source>
        <translation>%1 réel</translation>
    </message>
    <message numerus="yes">
        <source>%n jobs</source>
        <translation>
            <numerusform>%n mission</numerusform>
            <numerusform>%n missions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::Loading</name>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>wl::LogoButton</name>
    <message>
        <source>Move, zoom, change or remove the logo</source>
        <translation>Déplacer, zoomer, changer ou supprimer le logo</translation>
    </message>
    <message>
        <source>Add a logo: click, or drop an image here</source>
        <translation>Ajouter un logo : cliquez, ou déposez une image ici</translation>
    </message>
    <message>
        <source>Edit the logo</source>
        <translation>Modifier le logo</translation>
    </message>
    <message>
        <source>Add a logo</source>
        <translation>Ajouter un logo</translation>
    </message>
    <message>
        <source>Choose a logo for %1</source>
        <translation>Choisir un logo pour %1</translation>
    </message>
    <message>
        <source>Edit Logo…</source>
        <translation>Modifier le logo…</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Choisir un logo…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Supprimer le logo</translation>
    </message>
</context>
<context>
    <name>wl::LogoEditor</name>
    <message>
        <source>No logo</source>
        <translation>Aucun logo</translation>
    </message>
    <message>
        <source>Logo for %1</source>
        <translation>Logo de %1</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Supprimer le logo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Drag to move it, slide or pinch to zoom.</source>
        <translation>Faites glisser pour déplacer, glissez ou pincez pour zoomer.</translation>
    </message>
    <message>
        <source>Choose a logo for %1</source>
        <translation>Choisir un logo pour %1</translation>
    </message>
</context>
<context>
    <name>wl::MainWindow</name>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivés</translation>
    </message>
    <message>
        <source>Worklark</source>
        <translation>Worklark</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Quitter Worklark</translation>
    </message>
    <message>
        <source>&amp;Worklark</source>
        <translation>&amp;Worklark</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Bienvenue dans Worklark</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
</context>
<context>
    <name>wl::MainWindowSheets</name>
    <message>
        <source>Summary</source>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>New in Worklark</source>
        <translation>Nouveautés de Worklark</translation>
    </message>
    <message>
        <source>Plus a few things you might have missed.</source>
        <translation>Et quelques nouveautés qui vous ont peut-être échappé.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Join %1?</source>
        <translation>Rejoindre %1 ?</translation>
    </message>
    <message>
        <source>%1 invited you.</source>
        <translation>%1 vous a invité.</translation>
    </message>
    <message>
        <source>Everyone in it sees your name and email. Its leaders see the hours you track on its projects.</source>
        <translation>Tous ses membres voient votre nom et votre e-mail. Ses responsables voient les heures que vous suivez sur ses projets.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>wl::MenuBarExtra</name>
    <message>
        <source>Open Worklark</source>
        <translation>Ouvrir Worklark</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Quitter Worklark</translation>
    </message>
</context>
<context>
    <name>wl::MenuView</name>
    <message>
        <source>Switch to</source>
        <translation>Passer à</translation>
    </message>
    <message>
        <source>Start on</source>
        <translation>Commencer sur</translation>
    </message>
    <message>
        <source>Other project…</source>
        <translation>Autre projet…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Ouvrir Worklark</translation>
    </message>
    <message>
        <source>Add time: a call, a meeting</source>
        <translation>Ajouter du temps : un appel, une réunion</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Obtenir de l&apos;aide</translation>
    </message>
    <message>
        <source>Email support…</source>
        <translation>Écrire au support…</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Aide sur Worklark</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Quitter Worklark</translation>
    </message>
</context>
<context>
    <name>wl::MonthlyChart</name>
    <message>
        <source>Per month</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>Best: %1 · %2</source>
        <translation>Record : %1 · %2</translation>
    </message>
    <message>
        <source>Average: %1 a month</source>
        <translation>Moyenne : %1 par mois</translation>
    </message>
</context>
<context>
    <name>wl::MoreInfo</name>
    <message>
        <source>More info</source>
        <translation>Plus d&apos;infos</translation>
    </message>
</context>
<context>
    <name>wl::NamingSheet</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>Mauvais projet ?</translation>
    </message>
</context>
<context>
    <name>wl::NowCard</name>
    <message>
        <source>In %1</source>
        <translation>Dans %1</translation>
    </message>
    <message>
        <source>Starts when you open a project&apos;s work app</source>
        <translation>Démarre quand vous ouvrez une application de travail d&apos;un projet</translation>
    </message>
    <message>
        <source>Give a project its work apps to begin</source>
        <translation>Attribuez des applications de travail à un projet pour commencer</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Pas de comptage</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop this project</source>
        <translation>Arrêter ce projet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start…</source>
        <translation>Démarrer…</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>wl::OverviewView</name>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>No time counted %1 yet. Open one of your work apps and Worklark asks which project to start.</source>
        <translation>Aucun temps compté %1 pour l&apos;instant. Ouvrez une de vos applications de travail et Worklark vous demandera quel projet démarrer.</translation>
    </message>
    <message>
        <source>Only the latest day</source>
        <translation>Seulement le dernier jour</translation>
    </message>
    <message>
        <source>Earlier days</source>
        <translation>Jours précédents</translation>
    </message>
    <message>
        <source>Projects %1</source>
        <translation>Projets %1</translation>
    </message>
</context>
<context>
    <name>wl::Palette</name>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
</context>
<context>
    <name>wl::PayCard</name>
    <message>
        <source>Pay</source>
        <translation>Rémunération</translation>
    </message>
    <message>
        <source>Use own rate</source>
        <translation>Utiliser un tarif propre</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Tarif horaire</translation>
    </message>
    <message>
        <source>/ hour</source>
        <translation>/ heure</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Journée de travail</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Day rate</source>
        <translation>Tarif journalier</translation>
    </message>
    <message>
        <source>/ day</source>
        <translation>/ jour</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Using %1&apos;s rate</source>
        <translation>Tarif de %1 utilisé</translation>
    </message>
    <message>
        <source>Days agreed</source>
        <translation>Jours convenus</translation>
    </message>
    <message>
        <source>Empty means no limit</source>
        <translation>Vide = sans limite</translation>
    </message>
    <message>
        <source>Days planned</source>
        <translation>Jours prévus</translation>
    </message>
    <message>
        <source>Use %1&apos;s rate</source>
        <translation>Utiliser le tarif de %1</translation>
    </message>
</context>
<context>
    <name>wl::PeriodMenu</name>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
</context>
<context>
    <name>wl::PeriodTile</name>
    <message>
        <source>Choose the period</source>
        <translation>Choisir la période</translation>
    </message>
</context>
<context>
    <name>wl::PhaseDetail</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Working on this now</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Work on this now</source>
        <translation>Travailler dessus maintenant</translation>
    </message>
    <message>
        <source>No apps yet. Add the apps this part is done in, or pick it by hand when you start on it. The project&apos;s own apps stay as they are.</source>
        <translation>Pas encore d&apos;applications. Ajoutez celles utilisées pour cette partie, ou choisissez-la à la main en commençant. Les applications du projet restent inchangées.</translation>
    </message>
    <message>
        <source>Using one of these moves %1 into %2.</source>
        <translation>Utiliser l&apos;une d&apos;elles fait passer %1 à %2.</translation>
    </message>
    <message>
        <source>the project</source>
        <translation>le projet</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Ajouter une application</translation>
    </message>
    <message>
        <source>Remove %1 from %2</source>
        <translation>Retirer %1 de %2</translation>
    </message>
    <message>
        <source>%1 sites:</source>
        <translation>Sites %1 :</translation>
    </message>
    <message>
        <source>like example.com</source>
        <translation>par ex. example.com</translation>
    </message>
    <message>
        <source>Add a site</source>
        <translation>Ajouter un site</translation>
    </message>
    <message>
        <source>Sub-phases:</source>
        <translation>Sous-phases :</translation>
    </message>
    <message>
        <source>Smaller parts, like Storyboarding or Colour grading:</source>
        <translation>Des parties plus petites, comme Storyboard ou Étalonnage :</translation>
    </message>
    <message>
        <source>Add sub-phase</source>
        <translation>Ajouter une sous-phase</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Retirer de ce projet</translation>
    </message>
    <message>
        <source>New part of %1</source>
        <translation>Nouvelle partie de %1</translation>
    </message>
</context>
<context>
    <name>wl::PhasePicker</name>
    <message>
        <source>Not in a phase</source>
        <translation>Hors phase</translation>
    </message>
</context>
<context>
    <name>wl::PhaseQuestion</name>
    <message>
        <source>Which phase was this %1?</source>
        <translation>À quelle phase appartenait ce %1 ?</translation>
    </message>
    <message>
        <source>Filed under %1</source>
        <translation>Classé dans %1</translation>
    </message>
</context>
<context>
    <name>wl::PhaseSwitcher</name>
    <message>
        <source>Which phase?</source>
        <translation>Quelle phase ?</translation>
    </message>
    <message>
        <source>Which part of %1 you&apos;re working on</source>
        <translation>Sur quelle partie de %1 vous travaillez</translation>
    </message>
    <message>
        <source>Worklark can&apos;t tell from the apps which part of %1 this is</source>
        <translation>Worklark ne peut pas déduire des applications sur quelle partie de %1 vous êtes</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Which phase is this?</source>
        <translation>Quelle est cette phase ?</translation>
    </message>
</context>
<context>
    <name>wl::PhasesCard</name>
    <message>
        <source>For productions with several parts, like pre-production, the shoot and the edit. Worklark sorts your time into each part by the apps you use, so afterwards you see what each part took. Most projects don&apos;t need this.</source>
        <translation>Pour les productions en plusieurs parties, comme la préproduction, le tournage et le montage. Worklark répartit votre temps entre les parties selon les applications utilisées, pour voir ensuite ce que chacune a pris. La plupart des projets n&apos;en ont pas besoin.</translation>
    </message>
    <message>
        <source>Turn on with a template…</source>
        <translation>Activer avec un modèle…</translation>
    </message>
    <message>
        <source>Your phases</source>
        <translation>Vos phases</translation>
    </message>
    <message>
        <source>New phase…</source>
        <translation>Nouvelle phase…</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>Add phase</source>
        <translation>Ajouter une phase</translation>
    </message>
    <message>
        <source>From a template…</source>
        <translation>À partir d&apos;un modèle…</translation>
    </message>
    <message>
        <source>Turn off phases for this project</source>
        <translation>Désactiver les phases pour ce projet</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Work on this now</source>
        <translation>Travailler dessus maintenant</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Retirer de ce projet</translation>
    </message>
    <message>
        <source>Time in apps none of the phases has. Click a session in Recent work to give it a phase.</source>
        <translation>Temps passé dans des applications d&apos;aucune phase. Cliquez sur une session dans Travail récent pour lui donner une phase.</translation>
    </message>
    <message>
        <source>Not in a phase</source>
        <translation>Hors phase</translation>
    </message>
    <message>
        <source>New phase</source>
        <translation>Nouvelle phase</translation>
    </message>
</context>
<context>
    <name>wl::PhoneCallsRow</name>
    <message>
        <source>More about phone calls</source>
        <translation>En savoir plus sur les appels téléphoniques</translation>
    </message>
    <message>
        <source>Latest call that reached this computer: %1.</source>
        <translation>Dernier appel arrivé sur cet ordinateur : %1.</translation>
    </message>
    <message>
        <source>No calls have reached this computer since you turned this on.</source>
        <translation>Aucun appel n&apos;est arrivé sur cet ordinateur depuis l&apos;activation.</translation>
    </message>
    <message>
        <source>Calls on your Android phone reach this computer through KDE Connect, while both run and are paired. KDE Connect tells when a call rings, not when it ends: a call ends when you&apos;re back at this computer. For a call that has to be counted, use Add time in the tray menu and pick Phone call. Calls shorter than a minute, or that come in more than an hour after they ended, aren&apos;t asked about.</source>
        <translation>Les appels de votre téléphone Android arrivent sur cet ordinateur par KDE Connect, tant que les deux fonctionnent et sont associés. KDE Connect indique quand un appel sonne, pas quand il se termine : un appel se termine quand vous revenez à cet ordinateur. Pour un appel à compter, utilisez Ajouter du temps dans le menu de la zone de notification et choisissez Appel téléphonique. Les appels de moins d&apos;une minute, ou arrivés plus d&apos;une heure après leur fin, ne donnent pas lieu à une question.</translation>
    </message>
    <message>
        <source>**What Worklark reads:** from each call only when it rang, was answered or was missed, the number and the name your phone shares. Never what was said, your messages, photos, mail or files. The calls of the last day are kept in Worklark&apos;s own data folder, and nothing leaves this computer.</source>
        <translation>**Ce que lit Worklark :** de chaque appel seulement quand il a sonné, a été pris ou manqué, le numéro et le nom que partage votre téléphone. Jamais ce qui a été dit, vos messages, photos, e-mails ou fichiers. Les appels du dernier jour sont gardés dans le dossier de données de Worklark, et rien ne quitte cet ordinateur.</translation>
    </message>
    <message>
        <source>GSConnect runs, but it tells other programs nothing about calls, so none can be asked about. KDE Connect does: install it (the kdeconnect package) in place of GSConnect and pair your phone with it.</source>
        <translation>GSConnect fonctionne, mais ne dit rien des appels aux autres programmes : aucune question n&apos;est donc possible. KDE Connect le fait : installez-le (le paquet kdeconnect) à la place de GSConnect et associez-y votre téléphone.</translation>
    </message>
    <message>
        <source>KDE Connect isn&apos;t running, so no calls on your phone can be asked about. Install KDE Connect (the kdeconnect package) and the KDE Connect app on your Android phone, then pair the two.</source>
        <translation>KDE Connect ne fonctionne pas : aucune question sur les appels de votre téléphone n&apos;est donc possible. Installez KDE Connect (le paquet kdeconnect) et l&apos;application KDE Connect sur votre téléphone Android, puis associez-les.</translation>
    </message>
    <message>
        <source>KDE Connect runs, but no phone is paired with it. Pair your phone in KDE Connect&apos;s settings.</source>
        <translation>KDE Connect fonctionne, mais aucun téléphone n&apos;y est associé. Associez votre téléphone dans les réglages de KDE Connect.</translation>
    </message>
</context>
<context>
    <name>wl::ProfilePhotoArea</name>
    <message>
        <source>Choose a photo of yourself</source>
        <translation>Choisissez une photo de vous</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Drag the photo to place it</source>
        <translation>Faites glisser la photo pour la placer</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>Supprimer la photo</translation>
    </message>
    <message>
        <source>Change the photo</source>
        <translation>Changer la photo</translation>
    </message>
    <message>
        <source>Add a photo</source>
        <translation>Ajouter une photo</translation>
    </message>
    <message>
        <source>Choose another photo</source>
        <translation>Choisir une autre photo</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Ajouter une photo</translation>
    </message>
</context>
<context>
    <name>wl::ProfileSheet</name>
    <message>
        <source>Your profile</source>
        <translation>Votre profil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Your full name</source>
        <translation>Votre nom complet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Your teams see your name and photo. Nothing else about you.</source>
        <translation>Vos équipes voient votre nom et votre photo. Rien d&apos;autre vous concernant.</translation>
    </message>
    <message>
        <source>Your name and photo stay on this computer.</source>
        <translation>Votre nom et votre photo restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Sign in to share your name and photo with your teams…</source>
        <translation>Connectez-vous pour partager votre nom et votre photo avec vos équipes…</translation>
    </message>
</context>
<context>
    <name>wl::ProjectChooser</name>
    <message>
        <source>Choose a project</source>
        <translation>Choisir un projet</translation>
    </message>
</context>
<context>
    <name>wl::ProjectList</name>
    <message>
        <source>Search projects, clients or groups</source>
        <translation>Rechercher des projets, clients ou groupes</translation>
    </message>
    <message>
        <source>Show one client or group</source>
        <translation>Afficher un client ou un groupe</translation>
    </message>
    <message>
        <source>Show all projects</source>
        <translation>Afficher tous les projets</translation>
    </message>
    <message>
        <source>All projects</source>
        <translation>Tous les projets</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>More projects</source>
        <translation>Autres projets</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Sans client</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>No open projects here</source>
        <translation>Aucun projet ouvert ici</translation>
    </message>
    <message>
        <source>No project called “%1”</source>
        <translation>Aucun projet nommé « %1 »</translation>
    </message>
</context>
<context>
    <name>wl::ProjectMenu</name>
    <message>
        <source>Delete project…</source>
        <translation>Supprimer le projet…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Renommer le projet</translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation>Déplacer vers un groupe</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Aucun groupe</translation>
    </message>
    <message>
        <source>New group…</source>
        <translation>Nouveau groupe…</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Désarchiver</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiver</translation>
    </message>
    <message>
        <source>Shared by %1</source>
        <translation>Partagé par %1</translation>
    </message>
    <message>
        <source>Share with team</source>
        <translation>Partager avec l&apos;équipe</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Non partagé</translation>
    </message>
</context>
<context>
    <name>wl::ProjectView</name>
    <message>
        <source>Opening one of these asks whether to start %1.</source>
        <translation>Ouvrir l&apos;une d&apos;elles propose de démarrer %1.</translation>
    </message>
    <message>
        <source>Counted only while %1 is running. Click a browser to choose which websites count.</source>
        <translation>Comptées seulement quand %1 est en cours. Cliquez sur un navigateur pour choisir quels sites web comptent.</translation>
    </message>
    <message>
        <source>Recent work</source>
        <translation>Travail récent</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message>
        <source>Its hours are kept. It won&apos;t ask to start when its apps open.</source>
        <translation>Ses heures sont conservées. Il ne proposera plus de démarrer à l&apos;ouverture de ses applications.</translation>
    </message>
    <message>
        <source>See summary</source>
        <translation>Voir le récapitulatif</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Désarchiver</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>The client this work is for</source>
        <translation>Le client pour qui ce travail est fait</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Rémunération</translation>
    </message>
    <message>
        <source>Work apps</source>
        <translation>Applications de travail</translation>
    </message>
    <message>
        <source>Helper apps</source>
        <translation>Applications d&apos;appoint</translation>
    </message>
    <message>
        <source>Recognised as</source>
        <translation>Reconnu comme</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Add client</source>
        <translation>Ajouter un client</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Ajouter une application</translation>
    </message>
    <message>
        <source>When one of these is open in a work app, Worklark knows it&apos;s this project and doesn&apos;t ask. Remove one it got wrong.</source>
        <translation>Quand l&apos;un d&apos;eux est ouvert dans une application de travail, Worklark sait qu&apos;il s&apos;agit de ce projet et ne pose pas de question. Retirez celui qui a été mal reconnu.</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Oublier %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Finish project</source>
        <translation>Terminer le projet</translation>
    </message>
    <message>
        <source>Mark this project as done and see how it went</source>
        <translation>Marquer ce projet comme terminé et voir comment il s&apos;est passé</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop this project</source>
        <translation>Arrêter ce projet</translation>
    </message>
    <message>
        <source>Start counting this project now</source>
        <translation>Commencer à compter ce projet maintenant</translation>
    </message>
    <message>
        <source>Delete project and its hours</source>
        <translation>Supprimer le projet et ses heures</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nouveau client</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Sans client</translation>
    </message>
    <message>
        <source>New client…</source>
        <translation>Nouveau client…</translation>
    </message>
</context>
<context>
    <name>wl::ProjectsPage</name>
    <message>
        <source>Archived</source>
        <translation>Archivés</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Nothing archived</source>
        <translation>Rien d&apos;archivé</translation>
    </message>
    <message>
        <source>No projects in progress</source>
        <translation>Aucun projet en cours</translation>
    </message>
    <message>
        <source>Finished projects go here with their hours. Archive one from its menu, or drag it onto Archived in the sidebar.</source>
        <translation>Les projets terminés viennent ici avec leurs heures. Archivez-en un depuis son menu, ou faites-le glisser sur Archivés dans la barre latérale.</translation>
    </message>
    <message>
        <source>Start one with New project at the bottom of the sidebar.</source>
        <translation>Créez-en un avec Nouveau projet en bas de la barre latérale.</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
</context>
<context>
    <name>wl::QuestionCard</name>
    <message>
        <source>%1 is open</source>
        <translation>%1 est ouvert</translation>
    </message>
    <message>
        <source>What are you working on?</source>
        <translation>Sur quoi travaillez-vous ?</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Another project</source>
        <translation>Un autre projet</translation>
    </message>
    <message>
        <source>Or start something new</source>
        <translation>Ou commencez quelque chose de nouveau</translation>
    </message>
    <message>
        <source>New project name</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Aucun groupe</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Ouvrir Worklark</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>wl::QuickAdd</name>
    <message>
        <source>Add time</source>
        <translation>Ajouter du temps</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>wl::RecapCard</name>
    <message>
        <source>Only time you&apos;re using your computer counts. Closing the lid or stepping away stops it.</source>
        <translation>Seul le temps où vous utilisez votre ordinateur compte. Fermer le capot ou vous éloigner l&apos;arrête.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Plus d&apos;infos</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
</context>
<context>
    <name>wl::RecommendButton</name>
    <message>
        <source>Recommend Worklark</source>
        <translation>Recommander Worklark</translation>
    </message>
</context>
<context>
    <name>wl::RecommendPopover</name>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>E-mail…</translation>
    </message>
    <message>
        <source>So far: %1 from 1 friend.</source>
        <translation>Jusqu&apos;ici : %1 grâce à 1 ami.</translation>
    </message>
    <message>
        <source>So far: %1 from %2 friends.</source>
        <translation>Jusqu&apos;ici : %1 grâce à %2 amis.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Plus d&apos;infos</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Recommander Worklark</translation>
    </message>
    <message>
        <source>Friends get 10% off. You get €2.50 for each one who buys.</source>
        <translation>Vos amis ont 10 % de réduction. Vous recevez 2,50 € pour chaque achat.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Partager…</translation>
    </message>
    <message>
        <source>Your credit adds up and is paid out by bank transfer once it reaches €25. You ask for the payout on your account page.</source>
        <translation>Votre crédit s&apos;accumule et vous est versé par virement dès qu&apos;il atteint 25 €. Vous demandez le versement sur la page de votre compte.</translation>
    </message>
    <message>
        <source>See your earnings</source>
        <translation>Voir vos gains</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>wl::RemoveView</name>
    <message>
        <source>Remove Worklark</source>
        <translation>Supprimer Worklark</translation>
    </message>
    <message>
        <source>This is everything Worklark put on this computer. It all goes, and Worklark moves to the Trash and quits.</source>
        <translation>Voici tout ce que Worklark a mis sur cet ordinateur. Tout est supprimé, puis Worklark part à la corbeille et se ferme.</translation>
    </message>
    <message>
        <source>Keep my hours, in case I install Worklark again</source>
        <translation>Garder mes heures, au cas où je réinstallerais Worklark</translation>
    </message>
    <message>
        <source>Your backups in “%1” stay where they are.</source>
        <translation>Vos sauvegardes dans « %1 » restent où elles sont.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Its start at login and its keyring entries</source>
        <translation>Son lancement à l&apos;ouverture de session et ses entrées du trousseau</translation>
    </message>
    <message>
        <source>Remove Worklark and my hours</source>
        <translation>Supprimer Worklark et mes heures</translation>
    </message>
    <message>
        <source>Remove your hours too?</source>
        <translation>Supprimer aussi vos heures ?</translation>
    </message>
    <message>
        <source>Every hour Worklark counted on this computer is deleted. Your backups stay where they are.</source>
        <translation>Toutes les heures que Worklark a comptées sur cet ordinateur sont supprimées. Vos sauvegardes restent où elles sont.</translation>
    </message>
    <message>
        <source>Remove My Hours</source>
        <translation>Supprimer mes heures</translation>
    </message>
</context>
<context>
    <name>wl::ReviewCard</name>
    <message>
        <source>Enjoying Worklark?</source>
        <translation>Vous aimez Worklark ?</translation>
    </message>
    <message>
        <source>A short review on Trustpilot helps other creatives find it.</source>
        <translation>Un petit avis sur Trustpilot aide d&apos;autres créatifs à le découvrir.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Leave a review</source>
        <translation>Laisser un avis</translation>
    </message>
    <message>
        <source>Something not right? Tell us</source>
        <translation>Un problème ? Dites-le-nous</translation>
    </message>
    <message>
        <source>Feedback on Worklark</source>
        <translation>Avis sur Worklark</translation>
    </message>
</context>
<context>
    <name>wl::RoundCard</name>
    <message>
        <source>Now on %1</source>
        <translation>Maintenant sur %1</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>ce projet</translation>
    </message>
    <message>
        <source>Got feedback from the client? Start round %1 and Worklark shows what the changes take.</source>
        <translation>Le client vous a fait des retours ? Lancez le tour %1 et Worklark vous montre le temps que prennent les modifications.</translation>
    </message>
    <message>
        <source>Yes, start round %1</source>
        <translation>Oui, lancer le tour %1</translation>
    </message>
    <message>
        <source>No, just carry on</source>
        <translation>Non, continuer</translation>
    </message>
    <message numerus="yes">
        <source>Back after %n days. Feedback round %1?</source>
        <translation>
            <numerusform>De retour après %n jour. Tour de retours %1 ?</numerusform>
            <numerusform>De retour après %n jours. Tour de retours %1 ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::RoundsCard</name>
    <message>
        <source>Feedback rounds</source>
        <translation>Tours de retours</translation>
    </message>
    <message>
        <source>Got feedback from the client? Start a round, and Worklark shows how much time each round of changes takes.</source>
        <translation>Le client vous a fait des retours ? Lancez un tour, et Worklark montre le temps que prend chaque série de modifications.</translation>
    </message>
    <message>
        <source>Remove this round</source>
        <translation>Supprimer ce tour</translation>
    </message>
</context>
<context>
    <name>wl::RoundsStartDialog</name>
    <message>
        <source>From now</source>
        <translation>À partir de maintenant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>wl::SessionEditor</name>
    <message>
        <source>Add time</source>
        <translation>Ajouter du temps</translation>
    </message>
    <message>
        <source>Edit time</source>
        <translation>Modifier le temps</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Other day…</source>
        <translation>Autre jour…</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Added by hand</source>
        <translation>Ajouté à la main</translation>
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
        <translation>maintenant</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Counting now</source>
        <translation>Comptage en cours</translation>
    </message>
    <message>
        <source>Click to change or delete</source>
        <translation>Cliquez pour modifier ou supprimer</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>wl::SettingsTexts</name>
    <message>
        <source>Receiving %1 of %2 sessions</source>
        <translation>Réception de %1 sur %2 sessions</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>dans 1 minute</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>dans %n minute</numerusform>
            <numerusform>dans %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 hour</source>
        <translation>dans 1 heure</translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>dans %n heure</numerusform>
            <numerusform>dans %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second ago</source>
        <translation>il y a 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>il y a %n seconde</numerusform>
            <numerusform>il y a %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>il y a 1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>il y a 1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>il y a 1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>la semaine dernière</translation>
    </message>
    <message>
        <source>1 week ago</source>
        <translation>il y a 1 semaine</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>il y a %n semaine</numerusform>
            <numerusform>il y a %n semaines</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>le mois dernier</translation>
    </message>
    <message>
        <source>1 month ago</source>
        <translation>il y a 1 mois</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>il y a %n mois</numerusform>
            <numerusform>il y a %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>l&apos;année dernière</translation>
    </message>
    <message>
        <source>1 year ago</source>
        <translation>il y a 1 an</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Dernière sauvegarde %1</translation>
    </message>
    <message>
        <source>Syncing… Sign in on your other computers too.</source>
        <translation>Synchronisation… Connectez-vous aussi sur vos autres ordinateurs.</translation>
    </message>
    <message>
        <source>Syncing… with %1.</source>
        <translation>Synchronisation… avec %1.</translation>
    </message>
    <message>
        <source>Synced %1. Sign in on your other computers too.</source>
        <translation>Synchronisé %1. Connectez-vous aussi sur vos autres ordinateurs.</translation>
    </message>
    <message>
        <source>Synced %1 with %2.</source>
        <translation>Synchronisé %1 avec %2.</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>Right away</source>
        <translation>Immédiatement</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 secondes</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 secondes</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>%1 min focus, %2 min break</source>
        <translation>%1 min de concentration, %2 min de pause</translation>
    </message>
    <message>
        <source>After %1 without a break</source>
        <translation>Après %1 sans pause</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Currency %1</source>
        <translation>Devise %1</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Pas encore de sauvegarde</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>Worklark %1 est disponible</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 earned from 1 friend</source>
        <translation>%1 gagnés grâce à 1 ami</translation>
    </message>
    <message>
        <source>%1, %2 paid out.</source>
        <translation>%1, dont %2 versés.</translation>
    </message>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Tout est prêt.</translation>
    </message>
    <message>
        <source>You&apos;re all set, %1.</source>
        <translation>Tout est prêt, %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 earned from %n friends</source>
        <translation>
            <numerusform>%1 gagnés grâce à %n ami</numerusform>
            <numerusform>%1 gagnés grâce à %n amis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::SettingsView</name>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Stop always asking in %1</source>
        <translation>Ne plus toujours demander dans %1</translation>
    </message>
    <message>
        <source>Open Worklark at login</source>
        <translation>Ouvrir Worklark à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Show in the taskbar</source>
        <translation>Afficher dans la barre des tâches</translation>
    </message>
    <message>
        <source>Floating timer</source>
        <translation>Minuteur flottant</translation>
    </message>
    <message>
        <source>Same as my computer</source>
        <translation>Comme mon ordinateur</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away for</source>
        <translation>Mettre en pause après une absence de</translation>
    </message>
    <message>
        <source>When you&apos;re back, Worklark asks whether to count it.</source>
        <translation>À votre retour, Worklark demande s&apos;il faut compter ce temps.</translation>
    </message>
    <message>
        <source>Count time per app, also without a project</source>
        <translation>Compter le temps par application, même sans projet</translation>
    </message>
    <message>
        <source>Fills the Apps list in the sidebar.</source>
        <translation>Remplit la liste Applications de la barre latérale.</translation>
    </message>
    <message>
        <source>Ask which project when I open a work app</source>
        <translation>Demander le projet quand j&apos;ouvre une application de travail</translation>
    </message>
    <message>
        <source>Ask which project a call is for</source>
        <translation>Demander à quel projet correspond un appel</translation>
    </message>
    <message>
        <source>Ask about calendar events when they end</source>
        <translation>Poser la question sur les événements d&apos;agenda à leur fin</translation>
    </message>
    <message>
        <source>Ask about calls on my phone</source>
        <translation>Poser la question sur les appels de mon téléphone</translation>
    </message>
    <message>
        <source>A nice extra, not something to count on.</source>
        <translation>Un petit plus, pas une fonction sur laquelle compter.</translation>
    </message>
    <message>
        <source>Ask about emails and documents</source>
        <translation>Poser la question sur les e-mails et documents</translation>
    </message>
    <message>
        <source>Always ask in these apps</source>
        <translation>Toujours demander dans ces applications</translation>
    </message>
    <message>
        <source>Even when they have no project.</source>
        <translation>Même sans projet associé.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Ajouter une application</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>Worklark %1 est disponible</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Obtenir de l&apos;aide</translation>
    </message>
    <message>
        <source>Answered by the person who makes Worklark.</source>
        <translation>Réponse de la personne qui développe Worklark.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Écrire au support</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Aide sur Worklark</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Signaler un bug</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Signaler…</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Recommander Worklark</translation>
    </message>
    <message>
        <source>Friends get 10% off, you get €2.50 for each one who buys.</source>
        <translation>Vos amis ont 10 % de réduction, vous recevez 2,50 € pour chaque achat.</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Partager…</translation>
    </message>
    <message>
        <source>Remove Worklark</source>
        <translation>Supprimer Worklark</translation>
    </message>
    <message>
        <source>Everything it put on this computer, your hours too.</source>
        <translation>Tout ce qu&apos;il a mis sur cet ordinateur, vos heures comprises.</translation>
    </message>
    <message>
        <source>Remove Worklark…</source>
        <translation>Supprimer Worklark…</translation>
    </message>
    <message>
        <source>Focus timer</source>
        <translation>Minuteur de concentration</translation>
    </message>
    <message>
        <source>Break reminder</source>
        <translation>Rappel de pause</translation>
    </message>
    <message>
        <source>Morning recap</source>
        <translation>Bilan du matin</translation>
    </message>
    <message>
        <source>Project switching</source>
        <translation>Changement de projet</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Help and feedback</source>
        <translation>Aide et commentaires</translation>
    </message>
    <message>
        <source>Get help, report a bug, recommend Worklark</source>
        <translation>Obtenir de l&apos;aide, signaler un bug, recommander Worklark</translation>
    </message>
    <message>
        <source>Work for a while, then a reminder to take a break.</source>
        <translation>Travaillez un moment, puis un rappel vous invite à faire une pause.</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Concentration pendant</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start a round with the timer button next to pause and stop, in the tray menu or on the Overview. When it ends, your break starts and a notification tells you. Every fourth break is three times as long. The focus timer is only a timer: your projects keep counting exactly as they would without it.</source>
        <translation>Lancez une série avec le bouton minuteur à côté de pause et arrêt, dans le menu de la zone de notification ou dans la Vue d&apos;ensemble. À la fin, votre pause commence et une notification vous prévient. Une pause sur quatre est trois fois plus longue. Le minuteur de concentration n&apos;est qu&apos;un minuteur : vos projets sont comptés exactement comme sans lui.</translation>
    </message>
    <message>
        <source>A gentle nudge when you&apos;ve been at your computer a long time.</source>
        <translation>Un petit rappel quand vous êtes resté longtemps devant votre ordinateur.</translation>
    </message>
    <message>
        <source>Remind me after</source>
        <translation>Me le rappeler après</translation>
    </message>
    <message>
        <source>Five minutes away from the keyboard, or closing the lid, counts as a break. It stays quiet during calls and while the focus timer runs, and it never changes the hours counted.</source>
        <translation>Cinq minutes loin du clavier, ou le capot fermé, comptent comme une pause. Il reste silencieux pendant les appels et quand le minuteur de concentration tourne, et ne modifie jamais les heures comptées.</translation>
    </message>
    <message>
        <source>The first time you use your computer each day, how long you were at it the day before.</source>
        <translation>La première fois que vous utilisez votre ordinateur dans la journée, le temps que vous y avez passé la veille.</translation>
    </message>
    <message>
        <source>Only time you&apos;re using your computer counts: closing the lid, locking the screen or stepping away stops it. It also shows how much of that time went on projects. It stays on this computer.</source>
        <translation>Seul le temps où vous utilisez votre ordinateur compte : fermer le capot, verrouiller l&apos;écran ou vous éloigner l&apos;arrête. Il indique aussi quelle part de ce temps est allée aux projets. Cela reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Follow project switches inside apps</source>
        <translation>Suivre les changements de projet dans les applications</translation>
    </message>
    <message>
        <source>Switch after</source>
        <translation>Basculer après</translation>
    </message>
    <message>
        <source>Worklark reads the open project or file from the app itself. The first time it sees one, it asks which project it is; after that it switches by itself. &quot;Switch after&quot; is how long you stay in another project before the time moves over. In beta: tell us what it gets wrong.</source>
        <translation>Worklark lit le projet ou le fichier ouvert directement dans l&apos;application. La première fois qu&apos;il en voit un, il demande de quel projet il s&apos;agit ; ensuite il bascule tout seul. « Basculer après » est le temps passé dans un autre projet avant que le temps n&apos;y soit transféré. En bêta : dites-nous ce qui cloche.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Monday summary of last week</source>
        <translation>Récapitulatif de la semaine passée le lundi</translation>
    </message>
    <message>
        <source>Keep Worklark the same on all my computers</source>
        <translation>Garder Worklark identique sur tous mes ordinateurs</translation>
    </message>
    <message>
        <source>Syncing goes through your account: sign in on each of your computers and your projects, clients and hours are the same everywhere. The currency syncs too; the other settings and the backups stay on each computer.</source>
        <translation>La synchronisation passe par votre compte : connectez-vous sur chacun de vos ordinateurs et vos projets, clients et heures sont les mêmes partout. La devise est aussi synchronisée ; les autres réglages et les sauvegardes restent propres à chaque ordinateur.</translation>
    </message>
    <message>
        <source>Backups are not available in this run.</source>
        <translation>Les sauvegardes ne sont pas disponibles dans cette session.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Back up to Documents instead</source>
        <translation>Sauvegarder plutôt dans Documents</translation>
    </message>
    <message>
        <source>Back up every day and when I quit</source>
        <translation>Sauvegarder chaque jour et à la fermeture</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>New computer, or something went wrong?</source>
        <translation>Nouvel ordinateur, ou un problème ?</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>Restaurer une sauvegarde…</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Pas encore de sauvegarde</translation>
    </message>
    <message>
        <source>Your projects, clients and hours are copied to this folder. A folder on a network drive or an external drive keeps them safe even if this computer is lost. A backup of each of the last 14 days and one a month for a year are kept. Nothing goes to Worklark&apos;s service.</source>
        <translation>Vos projets, clients et heures sont copiés dans ce dossier. Un dossier sur un disque réseau ou externe les protège même si cet ordinateur est perdu. Une sauvegarde par jour pour les 14 derniers jours et une par mois pendant un an sont conservées. Rien ne part vers le service Worklark.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Tip: keep the tray icon where your panel always shows it, so the timer stays in view.</source>
        <translation>Astuce : placez l&apos;icône de la zone de notification là où votre tableau de bord l&apos;affiche toujours, pour garder le minuteur en vue.</translation>
    </message>
    <message>
        <source>Counting time</source>
        <translation>Comptage du temps</translation>
    </message>
    <message>
        <source>Asking what you work on</source>
        <translation>Questions sur votre travail</translation>
    </message>
    <message>
        <source>Calls in Zoom, Teams, FaceTime, Google Meet and more: a small card asks which project, and the time is added when the call ends. Calendar events, email threads and documents are remembered by name, so each is asked about once.</source>
        <translation>Appels dans Zoom, Teams, FaceTime, Google Meet et d&apos;autres : une petite carte demande quel projet, et le temps est ajouté à la fin de l&apos;appel. Les événements d&apos;agenda, fils d&apos;e-mails et documents sont mémorisés par leur nom : la question n&apos;est posée qu&apos;une fois pour chacun.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Deleting Worklark&apos;s program files keeps your hours for a reinstall. Remove Worklark takes it all away.</source>
        <translation>Supprimer les fichiers du programme Worklark garde vos heures pour une réinstallation. Supprimer Worklark efface tout.</translation>
    </message>
</context>
<context>
    <name>wl::Sidebar</name>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>New group, to keep related projects together</source>
        <translation>Nouveau groupe, pour rassembler des projets liés</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>Quitter %1 ?</translation>
    </message>
    <message>
        <source>The team&apos;s projects stay on this computer as your own, and nothing more goes to the team. Your hours so far stay with the team.</source>
        <translation>Les projets de l&apos;équipe restent sur cet ordinateur comme vos propres projets, et plus rien n&apos;est envoyé à l&apos;équipe. Vos heures jusqu&apos;ici restent dans l&apos;équipe.</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Quitter l&apos;équipe</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Show all groups</source>
        <translation>Afficher tous les groupes</translation>
    </message>
    <message>
        <source>Show all clients</source>
        <translation>Afficher tous les clients</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n personne</numerusform>
            <numerusform>%n personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>Open team page</source>
        <translation>Ouvrir la page de l&apos;équipe</translation>
    </message>
    <message>
        <source>Leave team…</source>
        <translation>Quitter l&apos;équipe…</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Show all projects</source>
        <translation>Afficher tous les projets</translation>
    </message>
    <message>
        <source>Drag a project here to take it out of its group</source>
        <translation>Faites glisser un projet ici pour le sortir de son groupe</translation>
    </message>
    <message>
        <source>New project in %1</source>
        <translation>Nouveau projet dans %1</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>New project for %1</source>
        <translation>Nouveau projet pour %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivés</translation>
    </message>
    <message>
        <source>Show all archived projects</source>
        <translation>Afficher tous les projets archivés</translation>
    </message>
    <message>
        <source>Running now</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>wl::SignInDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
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
        <translation>Continuer avec Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuer avec Google</translation>
    </message>
    <message>
        <source>or with your email</source>
        <translation>ou avec votre e-mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email me news about Worklark now and then</source>
        <translation>M&apos;envoyer de temps en temps des nouvelles de Worklark par e-mail</translation>
    </message>
    <message>
        <source>Use another email</source>
        <translation>Utiliser un autre e-mail</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Consultez vos e-mails</translation>
    </message>
    <message>
        <source>Worklark now uses an account</source>
        <translation>Worklark utilise désormais un compte</translation>
    </message>
    <message>
        <source>Sign in to Worklark</source>
        <translation>Se connecter à Worklark</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to %1.</source>
        <translation>Nous avons envoyé un code à 6 chiffres à %1.</translation>
    </message>
    <message>
        <source>Sign in to join the team. No password: we email you a code.</source>
        <translation>Connectez-vous pour rejoindre l&apos;équipe. Pas de mot de passe : nous vous envoyons un code par e-mail.</translation>
    </message>
    <message>
        <source>Sign in once on this computer. Your hours stay on your computer, and tracking keeps going.</source>
        <translation>Connectez-vous une fois sur cet ordinateur. Vos heures restent sur votre ordinateur, et le suivi continue.</translation>
    </message>
    <message>
        <source>Your account holds your teams. Signing in makes one if you have none, and there is no password. Your hours stay on your computer.</source>
        <translation>Votre compte regroupe vos équipes. La connexion en crée un si vous n&apos;en avez pas, sans mot de passe. Vos heures restent sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Envoyer le code</translation>
    </message>
</context>
<context>
    <name>wl::SitesEditor</name>
    <message>
        <source>Websites that count in %1</source>
        <translation>Sites web qui comptent dans %1</translation>
    </message>
    <message>
        <source>Add a website, like %1</source>
        <translation>Ajouter un site web, par ex. %1</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Every website</source>
        <translation>Tous les sites web</translation>
    </message>
    <message numerus="yes">
        <source>%n websites</source>
        <translation>
            <numerusform>%n site web</numerusform>
            <numerusform>%n sites web</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can&apos;t tell Worklark which site is open, so all of it counts.</source>
        <translation>%1 ne peut pas indiquer à Worklark quel site est ouvert : tout compte donc.</translation>
    </message>
    <message>
        <source>Every website counts. Add sites to count only those.</source>
        <translation>Tous les sites web comptent. Ajoutez des sites pour ne compter que ceux-là.</translation>
    </message>
    <message>
        <source>Other websites pause the clock.</source>
        <translation>Les autres sites web mettent le compteur en pause.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>wl::SittingTable</name>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>This sitting</source>
        <translation>Cette séance</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Earned today</source>
        <translation>Gagné aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>wl::StaffCounts</name>
    <message>
        <source>1 account</source>
        <translation>1 compte</translation>
    </message>
    <message numerus="yes">
        <source>%n accounts</source>
        <translation>
            <numerusform>%n compte</numerusform>
            <numerusform>%n comptes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 résultat</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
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
        <translation>1 téléchargement</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads</source>
        <translation>
            <numerusform>%n téléchargement</numerusform>
            <numerusform>%n téléchargements</numerusform>
        </translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 problème</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n problème</numerusform>
            <numerusform>%n problèmes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 invite</source>
        <translation>1 invitation</translation>
    </message>
    <message numerus="yes">
        <source>%n invites</source>
        <translation>
            <numerusform>%n invitation</numerusform>
            <numerusform>%n invitations</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>1 team</source>
        <translation>1 équipe</translation>
    </message>
    <message numerus="yes">
        <source>%n teams</source>
        <translation>
            <numerusform>%n équipe</numerusform>
            <numerusform>%n équipes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 open invite</source>
        <translation>1 invitation en attente</translation>
    </message>
    <message numerus="yes">
        <source>%n open invites</source>
        <translation>
            <numerusform>%n invitation en attente</numerusform>
            <numerusform>%n invitations en attente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::StaffPageTexts</name>
    <message>
        <source>This message has no text.</source>
        <translation>Ce message n&apos;a pas de texte.</translation>
    </message>
</context>
<context>
    <name>wl::StillWorkingCard</name>
    <message>
        <source>Still working on %1?</source>
        <translation>Vous travaillez toujours sur %1 ?</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>ce projet</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Yes, keep counting</source>
        <translation>Oui, continuer à compter</translation>
    </message>
    <message>
        <source>Remind me in 10 minutes</source>
        <translation>Me le rappeler dans 10 minutes</translation>
    </message>
    <message>
        <source>Stop, count the %1</source>
        <translation>Arrêter, compter les %1</translation>
    </message>
    <message>
        <source>Stop, skip the %1</source>
        <translation>Arrêter, ignorer les %1</translation>
    </message>
    <message>
        <source>Stop counting</source>
        <translation>Arrêter de compter</translation>
    </message>
    <message>
        <source>Keep counting</source>
        <translation>Continuer à compter</translation>
    </message>
</context>
<context>
    <name>wl::Store</name>
    <message>
        <source>The data file couldn&apos;t be read, so Worklark started with empty data and kept the old file as %1.</source>
        <translation>Le fichier de données n&apos;a pas pu être lu : Worklark a démarré avec des données vides et a conservé l&apos;ancien fichier sous %1.</translation>
    </message>
    <message>
        <source>The data file couldn&apos;t be read or moved aside, so Worklark won&apos;t save changes until it can.</source>
        <translation>Le fichier de données n&apos;a pu être ni lu ni mis de côté : Worklark n&apos;enregistrera pas de modifications tant que ce ne sera pas possible.</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>le système n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
</context>
<context>
    <name>wl::SummaryCard</name>
    <message>
        <source>Nice work</source>
        <translation>Beau travail</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>You stopped working on %1.</source>
        <translation>Vous avez arrêté de travailler sur %1.</translation>
    </message>
    <message>
        <source>your project</source>
        <translation>votre projet</translation>
    </message>
    <message numerus="yes">
        <source>You worked on %n projects this sitting.</source>
        <translation>
            <numerusform>Vous avez travaillé sur %n projet pendant cette séance.</numerusform>
            <numerusform>Vous avez travaillé sur %n projets pendant cette séance.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::SummarySheet</name>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer le PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Enregistrer le PDF…</translation>
    </message>
    <message>
        <source>Email %1…</source>
        <translation>Envoyer à %1…</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the PDF: %1</source>
        <translation>Impossible de créer le PDF : %1</translation>
    </message>
    <message>
        <source>Hours · %1</source>
        <translation>Heures · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
</context>
<context>
    <name>wl::SwitchCard</name>
    <message>
        <source>Which project is this new document for?</source>
        <translation>Pour quel projet est ce nouveau document ?</translation>
    </message>
    <message>
        <source>Which project is “%1”?</source>
        <translation>À quel projet appartient « %1 » ?</translation>
    </message>
    <message>
        <source>Which project is this?</source>
        <translation>De quel projet s&apos;agit-il ?</translation>
    </message>
    <message>
        <source>In %1. It isn&apos;t saved yet.</source>
        <translation>Dans %1. Pas encore enregistré.</translation>
    </message>
    <message>
        <source>Just opened in %1. You choose once: next time, Worklark switches by itself.</source>
        <translation>Vient d&apos;être ouvert dans %1. Vous choisissez une fois : la prochaine fois, Worklark bascule tout seul.</translation>
    </message>
    <message>
        <source>counting now</source>
        <translation>comptage en cours</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>New project name</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>More projects</source>
        <translation>Autres projets</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
</context>
<context>
    <name>wl::Sync</name>
    <message>
        <source>Sign in to sync.</source>
        <translation>Connectez-vous pour synchroniser.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Worklark tries again in a moment.</source>
        <translation>Impossible de joindre %1. Worklark réessaie dans un instant.</translation>
    </message>
</context>
<context>
    <name>wl::TeamSync</name>
    <message>
        <source>Couldn&apos;t reach %1. Your team&apos;s hours go up as soon as it can.</source>
        <translation>Impossible de joindre %1. Les heures de votre équipe seront envoyées dès que possible.</translation>
    </message>
    <message>
        <source>This team is read-only for now. New hours stay on this computer and go up once the team takes them again.</source>
        <translation>Cette équipe est en lecture seule pour l&apos;instant. Les nouvelles heures restent sur cet ordinateur et seront envoyées quand l&apos;équipe les acceptera à nouveau.</translation>
    </message>
</context>
<context>
    <name>wl::TeamView</name>
    <message>
        <source>Export team hours</source>
        <translation>Exporter les heures de l&apos;équipe</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not in this team</source>
        <translation>Pas dans cette équipe</translation>
    </message>
    <message>
        <source>Sign in in Settings to see your teams.</source>
        <translation>Connectez-vous dans les Réglages pour voir vos équipes.</translation>
    </message>
    <message>
        <source>this month, everyone</source>
        <translation>ce mois-ci, tout le monde</translation>
    </message>
    <message>
        <source>this month, you</source>
        <translation>ce mois-ci, vous</translation>
    </message>
    <message>
        <source>Everyone sees all hours</source>
        <translation>Tout le monde voit toutes les heures</translation>
    </message>
    <message>
        <source>The whole team sees who worked on what.</source>
        <translation>Toute l&apos;équipe voit qui a travaillé sur quoi.</translation>
    </message>
    <message>
        <source>Off: people see only their own. You see everyone&apos;s.</source>
        <translation>Désactivé : chacun ne voit que les siennes. Vous voyez celles de tous.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Membres</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (vous)</translation>
    </message>
    <message>
        <source>Make member</source>
        <translation>Rendre membre</translation>
    </message>
    <message>
        <source>Make admin</source>
        <translation>Nommer administrateur</translation>
    </message>
    <message>
        <source>Remove from team</source>
        <translation>Retirer de l&apos;équipe</translation>
    </message>
    <message>
        <source>Invited, hasn&apos;t joined yet</source>
        <translation>Invité, pas encore inscrit</translation>
    </message>
    <message>
        <source>Cancel invite</source>
        <translation>Annuler l&apos;invitation</translation>
    </message>
    <message>
        <source>Invite by email</source>
        <translation>Inviter par e-mail</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Rename team…</source>
        <translation>Renommer l&apos;équipe…</translation>
    </message>
    <message>
        <source>Delete team…</source>
        <translation>Supprimer l&apos;équipe…</translation>
    </message>
    <message>
        <source>Leave team…</source>
        <translation>Quitter l&apos;équipe…</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Save this month&apos;s team hours as a spreadsheet</source>
        <translation>Enregistrer les heures de l&apos;équipe de ce mois en tableur</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Invite people first</source>
        <translation>Invitez d&apos;abord des membres</translation>
    </message>
    <message>
        <source>Only owner and admins</source>
        <translation>Propriétaire et administrateurs seulement</translation>
    </message>
    <message>
        <source>Works on it</source>
        <translation>Y travaille</translation>
    </message>
    <message>
        <source>Share a project with the team from its ⋯ menu, and everyone in the team can track time on it.</source>
        <translation>Partagez un projet avec l&apos;équipe depuis son menu ⋯, et chaque membre pourra y suivre son temps.</translation>
    </message>
    <message>
        <source>The team hasn&apos;t shared any projects yet.</source>
        <translation>L&apos;équipe n&apos;a encore partagé aucun projet.</translation>
    </message>
    <message>
        <source>Invite sent to %1.</source>
        <translation>Invitation envoyée à %1.</translation>
    </message>
    <message>
        <source>Rename team</source>
        <translation>Renommer l&apos;équipe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>Everyone leaves the team, and what it shares is deleted. Type the team&apos;s name to confirm. Hours on each person&apos;s computer stay there.</source>
        <translation>Tous les membres quittent l&apos;équipe, et ce qu&apos;elle partage est supprimé. Saisissez le nom de l&apos;équipe pour confirmer. Les heures sur l&apos;ordinateur de chacun y restent.</translation>
    </message>
    <message>
        <source>Delete team</source>
        <translation>Supprimer l&apos;équipe</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>Quitter %1 ?</translation>
    </message>
    <message>
        <source>The team&apos;s projects stay on this computer as your own, and nothing more goes to the team. Your hours so far stay with the team.</source>
        <translation>Les projets de l&apos;équipe restent sur cet ordinateur comme vos propres projets, et plus rien n&apos;est envoyé à l&apos;équipe. Vos heures jusqu&apos;ici restent dans l&apos;équipe.</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Quitter l&apos;équipe</translation>
    </message>
    <message>
        <source>Everyone in the team sees its projects and their own hours on them; the owner and admins see everyone&apos;s. With &quot;%1&quot; on, everyone also sees each other&apos;s hours on the projects they work on. Only the project and the times go to the team. Everyone&apos;s own projects, apps and documents stay on their computer.</source>
        <translation>Chaque membre voit les projets de l&apos;équipe et ses propres heures dessus ; le propriétaire et les administrateurs voient celles de tous. Avec « %1 » activé, chacun voit aussi les heures des autres sur les projets où il travaille. Seuls le projet et les horaires sont envoyés à l&apos;équipe. Les projets, applications et documents personnels de chacun restent sur son ordinateur.</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nom de l&apos;équipe</translation>
    </message>
</context>
<context>
    <name>wl::TemplateSheet</name>
    <message>
        <source>Choose a template</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>Each phase gets the apps for it that are on this computer. You can change them after.</source>
        <translation>Chaque phase reçoit les applications correspondantes présentes sur cet ordinateur. Vous pourrez les modifier ensuite.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>None of its usual apps on this computer yet</source>
        <translation>Aucune de ses applications habituelles sur cet ordinateur pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>wl::TileNumbers</name>
    <message>
        <source>%1 worked · %2</source>
        <translation>%1 de travail · %2</translation>
    </message>
</context>
<context>
    <name>wl::TimerBall</name>
    <message>
        <source>Show timer</source>
        <translation>Afficher le minuteur</translation>
    </message>
    <message>
        <source>%1 · %2 today. Click to show the timer.</source>
        <translation>%1 · %2 aujourd&apos;hui. Cliquez pour afficher le minuteur.</translation>
    </message>
</context>
<context>
    <name>wl::TimerPill</name>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Arrêter %1</translation>
    </message>
    <message>
        <source>Fold into a small ball</source>
        <translation>Réduire en petite bulle</translation>
    </message>
    <message>
        <source>Fold timer</source>
        <translation>Réduire le minuteur</translation>
    </message>
    <message>
        <source>Drag to move. Double-click to open Worklark.</source>
        <translation>Faites glisser pour déplacer. Double-cliquez pour ouvrir Worklark.</translation>
    </message>
</context>
<context>
    <name>wl::TodayTile</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>wl::UpdateBanner</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>Worklark %1 est disponible</translation>
    </message>
</context>
<context>
    <name>wl::UpdatesWindow</name>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Worklark %1 is available.</source>
        <translation>Worklark %1 est disponible.</translation>
    </message>
    <message>
        <source>Download it from its page and install it in place of this version. Your projects and hours stay as they are.</source>
        <translation>Téléchargez-le depuis sa page et installez-le à la place de cette version. Vos projets et heures restent inchangés.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Vous êtes à jour.</translation>
    </message>
    <message>
        <source>This is the newest version of Worklark.</source>
        <translation>C&apos;est la version la plus récente de Worklark.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates.</source>
        <translation>Impossible de rechercher des mises à jour.</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer. Try again in a moment.</source>
        <translation>Le serveur de mises à jour n&apos;a pas répondu. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>wl::WeeklyDigest</name>
    <message>
        <source>Last week</source>
        <translation>La semaine dernière</translation>
    </message>
    <message>
        <source>Mostly %1. Click for the summary.</source>
        <translation>Surtout %1. Cliquez pour le récapitulatif.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
</context>
<context>
    <name>wl::WelcomeView</name>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Bienvenue dans Worklark</translation>
    </message>
    <message>
        <source>Create your first project</source>
        <translation>Créez votre premier projet</translation>
    </message>
    <message>
        <source>Moving from another computer? Restore a backup…</source>
        <translation>Vous venez d&apos;un autre ordinateur ? Restaurer une sauvegarde…</translation>
    </message>
    <message>
        <source>Which apps do you bill for?</source>
        <translation>Quelles applications facturez-vous ?</translation>
    </message>
    <message>
        <source>Another app…</source>
        <translation>Une autre application…</translation>
    </message>
    <message>
        <source>Opening one asks what you&apos;re working on.</source>
        <translation>En ouvrir une demande sur quoi vous travaillez.</translation>
    </message>
</context>
<context>
    <name>wl::Wellbeing</name>
    <message>
        <source>Time for a breather</source>
        <translation>L&apos;heure de souffler un peu</translation>
    </message>
    <message>
        <source>Stretch your legs for a minute</source>
        <translation>Dégourdissez-vous les jambes une minute</translation>
    </message>
    <message>
        <source>Look out of the window for a bit</source>
        <translation>Regardez un peu par la fenêtre</translation>
    </message>
    <message>
        <source>Grab a glass of water</source>
        <translation>Buvez un verre d&apos;eau</translation>
    </message>
    <message>
        <source>Your eyes could use a rest</source>
        <translation>Vos yeux ont besoin de repos</translation>
    </message>
    <message>
        <source>Stand up and roll your shoulders</source>
        <translation>Levez-vous et faites rouler vos épaules</translation>
    </message>
    <message>
        <source>A short walk does wonders</source>
        <translation>Une petite marche fait des merveilles</translation>
    </message>
    <message>
        <source>Step away for five minutes</source>
        <translation>Éloignez-vous cinq minutes</translation>
    </message>
    <message>
        <source>Fresh air, fresh ideas</source>
        <translation>Air frais, idées fraîches</translation>
    </message>
    <message>
        <source>The work will still be here</source>
        <translation>Le travail vous attendra</translation>
    </message>
    <message>
        <source>%1 at your computer without a break.</source>
        <translation>%1 devant votre ordinateur sans pause.</translation>
    </message>
    <message>
        <source>Yesterday: %1 at your computer</source>
        <translation>Hier : %1 devant votre ordinateur</translation>
    </message>
    <message>
        <source>%1: %2 at your computer</source>
        <comment>Friday: 6 h 40 m at your computer</comment>
        <translation>%1 : %2 devant votre ordinateur</translation>
    </message>
    <message>
        <source>%1 of it on projects.</source>
        <translation>Dont %1 sur des projets.</translation>
    </message>
    <message>
        <source>None of it on projects.</source>
        <translation>Rien sur des projets.</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 à %2</translation>
    </message>
</context>
<context>
    <name>wl::YouSection</name>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Membre</translation>
    </message>
    <message>
        <source>Change your name and photo</source>
        <translation>Changer votre nom et votre photo</translation>
    </message>
    <message>
        <source>Add your name</source>
        <translation>Ajouter votre nom</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Email me news about Worklark</source>
        <translation>M&apos;envoyer des nouvelles de Worklark par e-mail</translation>
    </message>
    <message>
        <source>New features and offers, now and then.</source>
        <translation>Nouvelles fonctions et offres, de temps en temps.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Run a studio? Start a team and invite your people.</source>
        <translation>Vous dirigez un studio ? Créez une équipe et invitez vos collaborateurs.</translation>
    </message>
    <message>
        <source>Start another team</source>
        <translation>Créer une autre équipe</translation>
    </message>
    <message>
        <source>Start a team…</source>
        <translation>Créer une équipe…</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Rejoindre %1</translation>
    </message>
    <message>
        <source>Invited by %1</source>
        <translation>Invité par %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Starting or joining a team needs an account.</source>
        <translation>Créer ou rejoindre une équipe nécessite un compte.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Teams work through your account. Your projects and hours stay on this computer as always; only what you track on a team&apos;s projects goes to that team.</source>
        <translation>Les équipes passent par votre compte. Vos projets et heures restent sur cet ordinateur comme toujours ; seul ce que vous suivez sur les projets d&apos;une équipe est envoyé à cette équipe.</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Supprimer le compte…</translation>
    </message>
    <message>
        <source>Start a team</source>
        <translation>Créer une équipe</translation>
    </message>
    <message>
        <source>Next you can invite your people.</source>
        <translation>Vous pourrez ensuite inviter vos collaborateurs.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Delete your Worklark account?</source>
        <translation>Supprimer votre compte Worklark ?</translation>
    </message>
    <message>
        <source>Your account goes away on every computer and you leave your teams. Your hours stay in the backups on this computer.</source>
        <translation>Votre compte disparaît sur tous vos ordinateurs et vous quittez vos équipes. Vos heures restent dans les sauvegardes de cet ordinateur.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Studio name</source>
        <translation>Nom du studio</translation>
    </message>
    <message>
        <source>No keyring answered, so your sign-in is kept in a private file on this computer.</source>
        <translation>Aucun trousseau n’a répondu : votre connexion est donc conservée dans un fichier privé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Other computers signed in to your account</source>
        <translation>Autres ordinateurs connectés à votre compte</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayView</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Pas de comptage</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayWidget</name>
    <message>
        <source>Today in Worklark</source>
        <translation>Aujourd&apos;hui dans Worklark</translation>
    </message>
    <message>
        <source>Today&apos;s hours, what they&apos;re worth, and the project counting now.</source>
        <translation>Les heures du jour, ce qu&apos;elles valent, et le projet en cours de comptage.</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Ouvrir Worklark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
