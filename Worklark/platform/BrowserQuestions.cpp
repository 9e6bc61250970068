#include "BrowserQuestions.h"

#include <QStringList>

namespace wl::browserQuestions {

namespace {

QString tell(const QString &bundleID, const QString &rest)
{
    return QStringLiteral("tell application id \"") + bundleID + QStringLiteral("\" ") + rest;
}

} // namespace

QString frontTabURL(Form form, const QString &bundleID)
{
    return tell(bundleID, form == Form::frontDocument ? QStringLiteral("to return URL of front document")
                                                      : QStringLiteral("to return URL of active tab of front window"));
}

QString frontTabURLAndTitle(Form form, const QString &bundleID)
{
    return tell(bundleID, form == Form::frontDocument
                              ? QStringLiteral("to return (URL of front document) & linefeed & (name of front document)")
                              : QStringLiteral("to return (URL of active tab of front window) & linefeed & "
                                               "(title of active tab of front window)"));
}

QString allTabURLs(const QString &bundleID)
{
    return QStringList {QStringLiteral("set out to \"\""),
                        QStringLiteral("tell application id \"") + bundleID + QLatin1Char('"'),
                        QStringLiteral("    repeat with w in windows"),
                        QStringLiteral("        try"),
                        QStringLiteral("            repeat with t in tabs of w"),
                        QStringLiteral("                set out to out & (URL of t) & linefeed"),
                        QStringLiteral("            end repeat"),
                        QStringLiteral("        end try"),
                        QStringLiteral("    end repeat"),
                        QStringLiteral("end tell"),
                        QStringLiteral("return out")}
        .join(QLatin1Char('\n'));
}

Question recognise(const QString &bundleID, const QString &script)
{
    if (bundleID.isEmpty() || script.isEmpty()) {
        return Question::none;
    }
    for (const Form form : {Form::frontDocument, Form::activeTab}) {
        if (script == frontTabURL(form, bundleID)) {
            return Question::frontTabURL;
        }
        if (script == frontTabURLAndTitle(form, bundleID)) {
            return Question::frontTabURLAndTitle;
        }
    }
    return script == allTabURLs(bundleID) ? Question::allTabURLs : Question::none;
}

} // namespace wl::browserQuestions
