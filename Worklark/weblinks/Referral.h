#pragma once

#include <QString>
#include <QUrl>

namespace wl {

class Settings;

// The characters of referral codes: capitals and digits that can't be mistaken for
// one another (no I, O, 0 or 1).
QString referralAlphabet();
constexpr int referralCodeLength = 6;

// The user's referral code under the "referralCode" setting, made and stored on first
// use. A stored code is the user's for good and is returned as it is.
QString referralCode(Settings &settings);

// The address the user shares: the website's root with the referral code as "ref".
QUrl shareLink(Settings &settings);

} // namespace wl
