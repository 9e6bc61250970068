// Two windows for dropping a logo on a real display, each a process of its own:
//   source FILE    a window that starts dragging the file's address when pressed;
//   page FOLDER    the client page of a client named "Acme" in a data file in FOLDER.
// Each says "ready X Y" with the point to press or drop on in screen coordinates;
// the page then says "entered" when a drag comes over the logo and
// "logo WxH" once the client's stored logo changes.
#include "clientviews/ClientView.h"
#include "clientviews/LogoButton.h"
#include "datastore/Store.h"
#include "mainwindow/Navigator.h"
#include "platform/Clock.h"

#include <QApplication>
#include <QBuffer>
#include <QDrag>
#include <QImageReader>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace {

void say(const QString &line)
{
    QTextStream out(stdout);
    out << line << Qt::endl;
}

class DragSource : public QWidget
{
public:
    explicit DragSource(QString path)
        : m_path(std::move(path))
    {
        setWindowTitle(QStringLiteral("Logo drag source"));
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(m_path)});
        drag->setMimeData(data);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        say(QStringLiteral("dropped %1").arg(done == Qt::CopyAction ? QStringLiteral("copy") : QStringLiteral("none")));
    }

private:
    QString m_path;
};

class DragWatcher : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::DragEnter) {
            say(QStringLiteral("entered"));
        }
        return QObject::eventFilter(watched, event);
    }
};

void sayWhenShown(QWidget *window, QWidget *target)
{
    auto *poll = new QTimer(window);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, window, [poll, window, target] {
        if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed()) {
            return;
        }
        poll->stop();
        const QPoint centre = target->mapToGlobal(target->rect().center());
        say(QStringLiteral("ready %1 %2").arg(centre.x()).arg(centre.y()));
    });
    poll->start();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        return 2;
    }
    if (arguments.at(1) == QLatin1String("source")) {
        DragSource source(arguments.at(2));
        source.setGeometry(520, 60, 180, 180);
        source.show();
        sayWhenShown(&source, &source);
        return application.exec();
    }

    wl::SystemClock clock;
    wl::Store store(&clock, arguments.at(2) + QStringLiteral("/data.json"));
    const wl::Client client = store.addClient(QStringLiteral("Acme"));
    wl::Navigator navigator;
    wl::PageContext context;
    context.services.store = &store;
    context.services.clock = &clock;
    context.services.navigator = &navigator;
    wl::ClientView page(context, client.id);
    page.setWindowTitle(QStringLiteral("Acme client page"));
    page.setGeometry(20, 60, 460, 560);
    DragWatcher watcher;
    page.logoButton()->installEventFilter(&watcher);
    QObject::connect(&store, &wl::Store::dbChanged, &page, [&store, id = client.id] {
        const std::optional<wl::Client> stored = store.client(id);
        if (!stored || !stored->logo) {
            return;
        }
        QByteArray data = *stored->logo;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        const QSize size = QImageReader(&buffer).size();
        say(QStringLiteral("logo %1x%2").arg(size.width()).arg(size.height()));
    });
    page.show();
    sayWhenShown(&page, page.logoButton());
    return application.exec();
}
