#include "SoundServerMicrophone.h"

#include <QRegularExpression>

namespace wl {

namespace {

// A property line of a stream: `application.process.binary = "zoom"`.
std::optional<std::pair<QString, QString>> property(const QString &line)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([a-z.]+) = \"(.*)\"\\s*$"));
    const auto match = pattern.match(line);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return std::make_pair(match.captured(1), match.captured(2));
}

} // namespace

SoundServerMicrophone::SoundServerMicrophone(QString program)
    : m_program(std::move(program))
{
    QObject::connect(&m_process, &QProcess::finished, [this](int exitCode, QProcess::ExitStatus status) {
        const QString output = QString::fromUtf8(m_process.readAllStandardOutput());
        m_last = exitCode == 0 && status == QProcess::NormalExit ? applicationsIn(output) : QStringList();
    });
    QObject::connect(&m_process, &QProcess::errorOccurred, [this](QProcess::ProcessError) { m_last.clear(); });
}

SoundServerMicrophone::~SoundServerMicrophone()
{
    m_process.disconnect();
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

QStringList SoundServerMicrophone::applications() const
{
    startReading();
    return m_last;
}

void SoundServerMicrophone::startReading() const
{
    if (m_process.state() != QProcess::NotRunning) {
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    m_process.setProcessEnvironment(environment);
    m_process.start(m_program, {QStringLiteral("list"), QStringLiteral("source-outputs")});
}

QStringList SoundServerMicrophone::applicationsIn(const QString &listing)
{
    QStringList applications;
    QString binary;
    QString id;
    QString name;
    const auto finishStream = [&] {
        const QString application = !binary.isEmpty() ? binary : !id.isEmpty() ? id : name;
        if (!application.isEmpty()) {
            applications.append(application);
        }
        binary.clear();
        id.clear();
        name.clear();
    };
    bool inStream = false;
    for (const QString &line : listing.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Source Output #"))) {
            if (inStream) {
                finishStream();
            }
            inStream = true;
            continue;
        }
        const auto entry = property(line);
        if (!inStream || !entry) {
            continue;
        }
        if (entry->first == QLatin1String("application.process.binary")) {
            binary = entry->second;
        } else if (entry->first == QLatin1String("application.id")) {
            id = entry->second;
        } else if (entry->first == QLatin1String("application.name")) {
            name = entry->second;
        }
    }
    if (inStream) {
        finishStream();
    }
    return applications;
}

} // namespace wl
