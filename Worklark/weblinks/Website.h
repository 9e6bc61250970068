#pragma once

#include <QString>
#include <QUrl>

namespace wl {

class Settings;

// The address the built-in pages are served from when the setting is absent or unusable.
QString builtInWebsite();

// The maker's website: the "websiteURL" setting when it is an http or https address
// with a host, else the built-in site.
QUrl websiteURL(const Settings &settings);

// A page of the website: the site's address with the page's path after it.
QUrl websitePage(const Settings &settings, const QString &path);

// The referral earnings on the user's account page.
QUrl earningsPageURL(const Settings &settings);

// The program's page on the review site: the "reviewPageURL" setting when it is an http
// or https address with a host, else the site's page for the website's host.
QUrl reviewPageURL(const Settings &settings);

} // namespace wl
