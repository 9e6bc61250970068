/*
 * Lists, adds and removes staff accounts directly in the service's database, without a running
 * service. The words are checked first, then the database is opened, and then each step runs in a
 * transaction of its own, with the password read between two of them so that none stays open while
 * a person types. Results go to output and messages to errors; the exit code is 2 for wrong usage,
 * 1 for work that failed and 0 for success.
 */
#include "StaffCommand.h"

#include "ServiceOptions.h"
#include "api/AccountApi.h"
#include "auth/StaffSecrets.h"
#include "storage/AccountStore.h"
#include "storage/Database.h"
#include "storage/StaffStore.h"

#include <QCommandLineParser>
#include <QDir>
#include <QUrl>

#include <termios.h>
#include <unistd.h>

namespace wls {

namespace {

// Compared with QString::size(), which counts UTF-16 units, so an emoji counts as two or more.
constexpr int minimumPasswordLength = 12;

void print(std::FILE *to, const QString &text)
{
    // The flush keeps lines in order when output and errors go to the same place.
    std::fputs(qPrintable(text + u'\n'), to);
    std::fflush(to);
}

// One line of input, without its line break; the terminal does not show it.
QString readSecretLine(std::FILE *input, std::FILE *output)
{
    const int fd = ::fileno(input);
    termios saved {};
    // From a pipe or file there is no prompt and nothing to restore; saved is put back only if it
    // was filled here.
    const bool terminal = ::isatty(fd) && ::tcgetattr(fd, &saved) == 0;
    if (terminal) {
        std::fputs("Staff password: ", output);
        std::fflush(output);
        termios quiet = saved;
        // Only the echo goes off, so backspace still works. TCSAFLUSH also drops what was typed
        // before the prompt.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    QByteArray line;
    // An int, so that EOF stays distinct from a byte 0xFF.
    int c = 0;
    while ((c = std::fgetc(input)) != EOF && c != '\n') {
        line.append(char(c));
    }
    if (terminal) {
        ::tcsetattr(fd, TCSAFLUSH, &saved);
        // The typed line break wasn't shown either; without this the next message would follow the
        // prompt on its line.
        std::fputs("\n", output);
    }
    // Input with Windows line ends would otherwise leave a carriage return in the password.
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    return QString::fromUtf8(line);
}

QString usage()
{
    return QStringLiteral(
        "Usage: worklark-service staff add <email> [--authenticator] [--database <file-or-address>]\n"
        "       worklark-service staff remove <email> [--database <file-or-address>]\n"
        "       worklark-service staff list [--database <file-or-address>]\n"
        "\n"
        "add     marks the account (which must exist) as staff and sets its staff password, read from\n"
        "        input. With --authenticator it also makes a new authenticator secret and prints it;\n"
        "        without, codes are mailed (an earlier authenticator stays). Every staff pass ends.\n"
        "remove  takes the staff mark away and ends the account's staff passes.\n"
        "list    the staff accounts and how they get their codes.");
}

} // namespace

int runStaffCommand(const QStringList &arguments, std::FILE *input, std::FILE *output, std::FILE *errors)
{
    QCommandLineParser parser;
    const QCommandLineOption database(QStringLiteral("database"), QString(), QStringLiteral("file-or-address"));
    const QCommandLineOption authenticator(QStringLiteral("authenticator"));
    parser.addOptions({database, authenticator});
    // The parser skips the first entry as the program's name; "staff" fills that place, so the
    // verb is the first word left.
    if (!parser.parse(QStringList {QStringLiteral("staff")} + arguments)) {
        print(errors, parser.errorText() + u'\n' + usage());
        return 2;
    }
    const QStringList words = parser.positionalArguments();
    // value() gives an empty string when there are no words, which then ends in the usage text.
    const QString verb = words.value(0);
    const bool needsEmail = verb == QLatin1String("add") || verb == QLatin1String("remove");
    if (!(needsEmail && words.size() == 2) && !(verb == QLatin1String("list") && words.size() == 1)) {
        print(errors, usage());
        return 2;
    }
    if (parser.isSet(authenticator) && verb != QLatin1String("add")) {
        print(errors, usage());
        return 2;
    }

    // The same order as in ServiceOptions::parse(). A service started with --database needs the
    // same option here, or the command works on another database.
    QString where = parser.isSet(database) ? parser.value(database) : qEnvironmentVariable("WORKLARK_SERVICE_DATABASE");
    if (where.isEmpty()) {
        where = QDir(ServiceOptions::dataFolder()).filePath(QStringLiteral("service.sqlite"));
    }
    QString error;
    const auto target = DatabaseTarget::parse(where, &error);
    if (!target) {
        print(errors, error);
        return 1;
    }
    Database db(*target);
    if (!db.open(&error)) {
        print(errors, error);
        return 1;
    }

    try {
        if (verb == QLatin1String("list")) {
            const auto staff = db.transaction([&] { return StaffStore(db).allStaff(); });
            for (const auto &member : staff) {
                print(output, member.email + (member.appSecret ? QStringLiteral("  (authenticator app)") : QStringLiteral("  (mailed codes)")));
            }
            if (staff.isEmpty()) {
                print(output, QStringLiteral("No staff accounts."));
            }
            return 0;
        }
        const QString email = normalisedEmail(words.at(1)).value_or(words.at(1).trimmed());
        // Looked up before the password is asked for, so a mistyped address fails at once.
        const auto accountID = db.transaction([&] { return AccountStore(db).accountWithEmail(email); });
        if (!accountID) {
            print(errors, QStringLiteral("No account has the address ") + email + QStringLiteral(". Sign in with it in the program first."));
            return 1;
        }
        if (verb == QLatin1String("remove")) {
            db.transaction([&] { StaffStore(db).removeStaff(*accountID); });
            print(output, email + QStringLiteral(" is no longer staff."));
            return 0;
        }
        const QString password = readSecretLine(input, output);
        // End of input gives an empty password and stops here too, with the database unchanged.
        if (password.size() < minimumPasswordLength) {
            print(errors, QStringLiteral("The staff password needs at least %1 characters.").arg(minimumPasswordLength));
            return 1;
        }
        // Digest and secret are made before the transaction, which then holds nothing but the
        // write.
        const auto digest = StaffSecrets::digestPassword(password);
        const std::optional<QString> secret = parser.isSet(authenticator) ? std::optional(StaffSecrets::newAppSecret()) : std::nullopt;
        db.transaction([&] { StaffStore(db).setStaff(*accountID, digest.salt, digest.hash, secret); });
        print(output, email + QStringLiteral(" is staff; the new password holds from now on."));
        // Shown only after the transaction went through, so a secret that was not stored is never
        // printed.
        if (secret) {
            QUrl address;
            address.setScheme(QStringLiteral("otpauth"));
            address.setHost(QStringLiteral("totp"));
            address.setPath(QStringLiteral("/Worklark staff:") + email);
            address.setQuery(QStringLiteral("secret=") + *secret + QStringLiteral("&issuer=Worklark"));
            print(output, QStringLiteral("Authenticator secret: ") + *secret);
            // Full encoding turns the blank in the label into %20, so the address stays one
            // unbroken word.
            print(output, QStringLiteral("Authenticator address: ") + address.toString(QUrl::FullyEncoded));
        }
        return 0;
    } catch (const StorageError &failure) {
        print(errors, QString::fromStdString(failure.what()));
        return 1;
    }
}

} // namespace wls
