/*
 * Asks whether to quit and reports the answer together with the wish not to be asked again. The
 * text is put together first, then build makes the box and ask runs it, blocking until it closes.
 * While it is open m_open points to it, which lets dismiss close it from elsewhere.
 */
#include "QuitQuestion.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace wl {

namespace {

const char *const context = "QuitQuestion";

} // namespace

QString QuitQuestion::informativeText(const std::optional<QString> &runningProjectName)
{
    QString text;
    if (runningProjectName) {
        // The space is added outside the translated text, so translators can't lose it. With
        // "Garden" the text starts "Garden stops counting. Until"; with no project it starts at
        // "Until".
        text = QCoreApplication::translate(context, "%1 stops counting.").arg(*runningProjectName) + QLatin1Char(' ');
    }
    return text
        + QCoreApplication::translate(context,
                                      "Until you open Worklark again, it won't count your time or ask which project "
                                      "you're on. It opens by itself at your next login.");
}

std::unique_ptr<QMessageBox> QuitAlert::build(const QString &informativeText)
{
    auto box = std::make_unique<QMessageBox>();
    box->setObjectName(QStringLiteral("quitAlert"));
    box->setWindowTitle(QStringLiteral("Worklark"));
    box->setIcon(QMessageBox::Question);
    box->setTextFormat(Qt::PlainText);
    box->setText(QCoreApplication::translate(context, "Quit Worklark?"));
    // Must come before the search below, since the box makes its informative label here.
    box->setInformativeText(informativeText);
    // The project name inside comes from the user; never let it be read as markup.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))) {
        label->setTextFormat(Qt::PlainText);
    }
    QPushButton *quit = box->addButton(QCoreApplication::translate(context, "Quit"), QMessageBox::AcceptRole);
    box->addButton(QCoreApplication::translate(context, "Keep running"), QMessageBox::RejectRole);
    box->setDefaultButton(quit);
    box->setCheckBox(new QCheckBox(QCoreApplication::translate(context, "Don't ask again")));
    return box;
}

QuitAnswer QuitAlert::ask(const QString &informativeText)
{
    const auto box = build(informativeText);
    m_open = box.get();
    box->activateWindow();
    box->exec();
    m_open = nullptr;
    QuitAnswer answer;
    // Closed by dismiss, the box has no clicked button, which counts as not quitting.
    answer.quit = box->clickedButton() && box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole;
    answer.dontAskAgain = box->checkBox()->isChecked();
    return answer;
}

void QuitAlert::dismiss()
{
    if (m_open) {
        // Ends exec, so the waiting ask goes on and returns its answer.
        m_open->reject();
    }
}

} // namespace wl
