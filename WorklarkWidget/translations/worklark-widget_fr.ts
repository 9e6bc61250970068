<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>wl::widget::TodayView</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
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
        <translation>Aujourd’hui dans Worklark</translation>
    </message>
    <message>
        <source>Today's hours, what they're worth, and the project counting now.</source>
        <translation>Les heures du jour, ce qu’elles valent et le projet compté en ce moment.</translation>
    </message>
</context>
</TS>
