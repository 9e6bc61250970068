<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>wl::widget::TodayView</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Sin contar</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayWidget</name>
    <message>
        <source>Today in Worklark</source>
        <translation>Hoy en Worklark</translation>
    </message>
    <message>
        <source>Today's hours, what they're worth, and the project counting now.</source>
        <translation>Las horas de hoy, lo que valen y el proyecto que se cuenta ahora.</translation>
    </message>
</context>
</TS>
