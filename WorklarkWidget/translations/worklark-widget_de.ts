<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>wl::widget::TodayView</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Zählt gerade nicht</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayWidget</name>
    <message>
        <source>Today in Worklark</source>
        <translation>Heute in Worklark</translation>
    </message>
    <message>
        <source>Today's hours, what they're worth, and the project counting now.</source>
        <translation>Die Stunden von heute, was sie wert sind, und das Projekt, das gerade zählt.</translation>
    </message>
</context>
</TS>
