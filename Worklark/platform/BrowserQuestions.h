#pragma once

#include <QString>

// The questions the program asks a browser about its tabs, as script texts. The
// readers send them; a platform backend that answers browsers another way
// recognises them here.
namespace wl::browserQuestions {

// How a browser's scripting names its front tab: as the front document (the
// Safari family) or as the active tab of the front window (the others).
enum class Form { frontDocument, activeTab };

QString frontTabURL(Form form, const QString &bundleID);
// The address, a line feed and the title.
QString frontTabURLAndTitle(Form form, const QString &bundleID);
// Every tab's address, each followed by a line feed, window by window.
QString allTabURLs(const QString &bundleID);

enum class Question { none, frontTabURL, frontTabURLAndTitle, allTabURLs };

// Which of the questions above the script is, for that browser.
Question recognise(const QString &bundleID, const QString &script);

} // namespace wl::browserQuestions
