#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace wl {

// Stands in for a page that is built elsewhere and not yet part of the program.
class PlaceholderPage : public QWidget
{
    Q_OBJECT
public:
    PlaceholderPage(const QString &title, QWidget *parent = nullptr);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // Puts a control under the title.
    void addBelow(QWidget *control);

private:
    QString m_title;
    QLabel *m_label;
    QVBoxLayout *m_layout;
};

// Stands in for a sheet of another part of the program: its title and a button
// that finishes it. A sheet that must not be dismissed ignores Escape.
class PlaceholderSheet : public QDialog
{
    Q_OBJECT
public:
    PlaceholderSheet(const QString &title, const QString &subtitle, const QString &button, std::function<void()> done,
                     bool dismissible, QWidget *parent = nullptr);

    void reject() override;

private:
    bool m_dismissible;
};

} // namespace wl
