<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>wl::widget::TodayView</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Telt niet</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayWidget</name>
    <message>
        <source>Today in Worklark</source>
        <translation>Vandaag in Worklark</translation>
    </message>
    <message>
        <source>Today's hours, what they're worth, and the project counting now.</source>
        <translation>De uren van vandaag, wat ze waard zijn en het project dat nu telt.</translation>
    </message>
</context>
</TS>
