#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace wl {

class SegmentedPicker;
class Settings;

// Which figure a project page shows big; one stored choice for every project.
enum class Headline { money, time, days };

inline const QString headlineKey = QStringLiteral("headline");

QString headlineRawValue(Headline headline);
// Absent or unknown text reads as money.
Headline headlineFromRawValue(const QString &text);

// The big figure at the top of a project's page (money, time or working days)
// with the "Show" control that picks it, and below it the two other figures
// and the page's context text. The page hands in new figures on every redraw.
class HeadlineNumber : public QWidget
{
    Q_OBJECT
public:
    struct Figures
    {
        QString money;
        double seconds = 0;
        double days = 0;
        QString context; // "this month · today 1:10 · this week 4:30"
    };

    // Without settings the choice lives as long as the widget.
    explicit HeadlineNumber(Settings *settings, QWidget *parent = nullptr);

    void setFigures(const Figures &figures);
    Headline choice() const { return m_choice; }
    void setChoice(Headline choice);

    QLabel *bigLabel() const { return m_big; }
    QLabel *subLine() const { return m_sub; }
    SegmentedPicker *picker() const { return m_picker; }

    // The three figure texts in the order money, time, days.
    static QStringList figureTexts(const Figures &figures);

private:
    void display();
    void settingChanged(const QString &key);

    Settings *m_settings;
    Figures m_figures;
    Headline m_choice;
    QLabel *m_big;
    QLabel *m_sub;
    SegmentedPicker *m_picker;
};

} // namespace wl
