<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <source>Today's hours, what they're worth, and the project counting now.</source>
        <translation>Le ore di oggi, quanto valgono e il progetto che si sta contando.</translation>
    </message>
</context>
</TS>
