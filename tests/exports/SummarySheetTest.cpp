/*
 * Checks the client summary from the drawn page through the PDF on disk to the sheet that saves,
 * copies and mails it. The fixture puts clients, projects and sessions into the store and hands
 * the sheet lambdas in place of the file dialog, the warning box and the mail program. Page tests
 * build the summary data and inspect the drawing directly, while PDF tests pass the written file
 * to poppler's command line tools and read back size, text and pixels. Sheet tests work the
 * controls or change the store, then look at what the lambdas recorded. The last test runs the
 * real file dialog and deletes its parent under it.
 */
#include "TestSupport.h"
#include "summaries/SummaryFixture.h"

#include "exports/SaveFile.h"
#include "exports/SummaryPdf.h"
#include "exports/SummarySheet.h"
#include "mainwindow/PeriodMenu.h"
#include "platform/sim/SimServices.h"
#include "summaries/SummaryText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace wl::test {

namespace {

// Runs a poppler tool and gives its standard output.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also returns false when the tool could not be started. The failure is recorded
    // without ending the test, and the empty result then makes the caller's own checks fail too.
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Keeps the bytes undecoded, so that whole PDFs can be compared. A file that can't be opened gives
// an empty array.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the rights of an ordinary user while it lives, so that a read-only
// folder refuses writes also when the tests run as root.
class OrdinaryUser
{
public:
    // Changes the effective user id only. The real id stays root, which is what allows the
    // destructor to switch back. For a user who isn't root nothing changes, as such a user is
    // refused anyway.
    OrdinaryUser()
        : m_wasRoot(geteuid() == 0)
    {
        if (m_wasRoot) {
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~OrdinaryUser()
    {
        if (m_wasRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    // A copy would switch back to root in its own destructor while the first object still counts
    // on reduced rights.
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

private:
    // Recorded before the switch, since geteuid() no longer tells afterwards.
    bool m_wasRoot;
};

} // namespace

// Acme (with an e-mail address) has two projects, Beta none; one project has no client.
class SummarySheetTest : public SummaryFixture
{
protected:
    // Acme comes to 3 h at 100 and 1 h at 50, so 4 h and 350. Notes adds 0.5 h at 20, so 10, which
    // makes 4.5 h and 360 in all. The expected texts below rest on these sums.
    SummarySheetTest()
    {
        m_acme = addClient(QStringLiteral("Acme"), [](Client &client) { client.email = QStringLiteral("ana@acme.example"); });
        m_beta = addClient(QStringLiteral("Beta"));
        const Project site = addProject(QStringLiteral("Site"), [this](Project &project) {
            project.clientID = m_acme.id;
            project.rate = 100;
        });
        const Project logo = addProject(QStringLiteral("Logo"), [this](Project &project) {
            project.clientID = m_acme.id;
            project.rate = 50;
        });
        const Project notes = addProject(QStringLiteral("Notes"), [](Project &project) { project.rate = 20; });
        addSession(site.id, local(3, 3, 9), local(3, 3, 12));
        addSession(logo.id, local(3, 4, 9), local(3, 4, 10));
        addSession(notes.id, local(3, 5, 9), local(3, 5, 9, 30));
        m_services.store = &store();
        m_services.clock = &clock();
        m_services.haptics = &m_haptics;
    }

    // The lambdas capture the fixture and read m_answer when called, so a test can change the
    // answer between two saves of one sheet. The sheet must go before the fixture does.
    std::unique_ptr<SummarySheet> makeSheet(const std::optional<QUuid> &client, Period period = Period::thisWeek)
    {
        auto sheet = std::make_unique<SummarySheet>(m_services, client, period);
        sheet->setFileChooser([this](QWidget *, const QString &suggested) {
            m_suggested.append(suggested);
            return m_answer;
        });
        sheet->setWarning([this](QWidget *, const QString &text) { m_warnings.append(text); });
        sheet->setMailComposer([this](const QString &address, const QString &subject, const QString &body,
                                      const QString &attachment) {
            // The order is fixed here: 0 is the address, 1 the subject, 2 the body and 3 the
            // attachment's path. Returning true plays a mail program that took the message.
            m_mails.append({address, subject, body, attachment});
            return true;
        });
        return sheet;
    }

    // Formats through the store at the moment of drawing, so amounts on the page follow the
    // store's own money format.
    MoneyText money()
    {
        return [this](double amount) { return store().money(amount); };
    }

    // A copy of the client as it was added. A change to it reaches the store only through an
    // update, as in the file name test.
    Client m_acme;
    Client m_beta;
    SimHaptics m_haptics;
    MainWindowServices m_services;
    // Holds the files a user would choose, apart from the folder that summaryPDF writes to by
    // itself.
    QTemporaryDir m_targets;
    // Empty plays a dismissed dialog.
    QString m_answer;
    QStringList m_suggested;
    QStringList m_warnings;
    QList<QStringList> m_mails;
};

// The number of blocks decides the layout. With none, a sentence takes the place of the table;
// with one, the title already names the client, so heading and closing row are left out; with two,
// each block gets a heading and its own total, and "All together" adds them up: 4.0 h + 0.5 h =
// 4.5 h.
TEST_F(SummarySheetTest, PageShowsHeadingsAndClosingRowByNumberOfBlocks)
{
    const struct
    {
        const char *name;
        Period period;
        std::optional<QUuid> client;
        QStringList texts;
    } cases[] = {
        {"nothing counted", Period::thisWeek, m_beta.id,
         {QStringLiteral("Beta"), QStringLiteral("Worklark"), QStringLiteral("This week · Mar 3, 2025 – Mar 5, 2025"),
          QStringLiteral("No time counted in this period.")}},
        {"one client: no heading, no all together", Period::thisWeek, m_acme.id,
         {QStringLiteral("Acme"), QStringLiteral("Worklark"), QStringLiteral("This week · Mar 3, 2025 – Mar 5, 2025"),
          QStringLiteral("Site"), QStringLiteral("3.0 h"), QStringLiteral("€300.00"), QStringLiteral("Logo"),
          QStringLiteral("1.0 h"), QStringLiteral("€50.00"), QStringLiteral("Total"), QStringLiteral("4.0 h"),
          QStringLiteral("€350.00")}},
        {"two blocks: headings and all together", Period::thisWeek, std::nullopt,
         {QStringLiteral("Your hours"), QStringLiteral("Worklark"), QStringLiteral("This week · Mar 3, 2025 – Mar 5, 2025"),
          QStringLiteral("Acme"), QStringLiteral("Site"), QStringLiteral("3.0 h"), QStringLiteral("€300.00"),
          QStringLiteral("Logo"), QStringLiteral("1.0 h"), QStringLiteral("€50.00"), QStringLiteral("Total"),
          QStringLiteral("4.0 h"), QStringLiteral("€350.00"), QStringLiteral("No client"), QStringLiteral("Notes"),
          QStringLiteral("0.5 h"), QStringLiteral("€10.00"), QStringLiteral("Total"), QStringLiteral("0.5 h"),
          QStringLiteral("€10.00"), QStringLiteral("All together"), QStringLiteral("4.5 h"), QStringLiteral("€360.00")}},
    };
    for (const auto &entry : cases) {
        const SummaryData data = SummaryData::build(store(), entry.period, entry.client, now());
        const SummaryPageDrawing page(data, money());
        EXPECT_EQ(page.texts(), entry.texts) << entry.name;
        // The height has to exceed the top and bottom margins together, so some room is left for
        // content even when nothing was counted.
        EXPECT_GT(page.height(), 2 * SummaryPageDrawing::margin) << entry.name;
    }
}

TEST_F(SummarySheetTest, PdfIsOnePageWithTheBlocksAndTotalsInItsText)
{
    const SummaryData data = SummaryData::build(store(), Period::thisWeek, std::nullopt, now());
    const SummaryPdfFile file = summaryPDF(data, Period::thisWeek, money());
    ASSERT_TRUE(file.written()) << file.failure.toStdString();
    EXPECT_EQ(QFileInfo(file.path).fileName(), QStringLiteral("Your hours This week.pdf"));
    // The bytes kept in memory and the file on disk must be the same document.
    EXPECT_EQ(readBytes(file.path), file.bytes);

    const QString info = runTool(QStringLiteral("pdfinfo"), {file.path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // A4 in points, the size a short summary keeps.
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts"))) << info.toStdString();

    // With -layout the cells of a row stay on one line, which the pattern for the total below
    // needs. The closing dash sends the text to standard output.
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file.path, QStringLiteral("-")});
    for (const char *expected : {"Your hours", "This week · Mar 3, 2025 – Mar 5, 2025", "Acme", "No client", "Site",
                                 "€300.00", "Notes", "€10.00", "All together", "4.5 h", "€360.00"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    }
    // Ties label, hours and amount together as one row; looking for the three texts separately
    // would also pass if they stood in different rows.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Total\\s+4\\.0 h\\s+€350\\.00")).match(text).hasMatch())
        << text.toStdString();

    // The page as paper shows it, for a look by eye: white with dark text at the top only.
    const QString stem = QDir(testHome()).filePath(QStringLiteral("summary-pdf"));
    // At 72 dots per inch one pixel is one point, so the image measures the same 595 x 842 as the
    // page. With -singlefile no page number is added to the name, which is why the image is found
    // at the stem plus .png.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                         QStringLiteral("-singlefile"), file.path, stem});
    const QImage image(stem + QStringLiteral(".png"));
    ASSERT_EQ(image.size(), QSize(595, 842));
    // Counts the pixels darker than mid-grey in the rows from top up to, but not including,
    // bottom.
    const auto darkPixels = [&image](int top, int bottom) {
        int dark = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        return dark;
    };
    EXPECT_GT(darkPixels(40, 70), 200) << "the title stands at the top";
    // Two small blocks end well above row 400. Anything dark below it would mean a filled
    // background or content drawn in the wrong place.
    EXPECT_EQ(darkPixels(400, 842), 0) << "the rest of the paper stays white";
}

// The projects have no client, so their 60 rows lengthen the second block until the content no
// longer fits on A4.
TEST_F(SummarySheetTest, LongSummaryMakesOneTallerPage)
{
    for (int index = 0; index < 60; ++index) {
        const Project project = addProject(QStringLiteral("Project %1").arg(index));
        addSession(project.id, local(3, 4, 8), local(3, 4, 9));
    }
    const SummaryData data = SummaryData::build(store(), Period::thisWeek, std::nullopt, now());
    const SummaryPageDrawing page(data, money());
    // Guards the test itself: if the page still fitted on A4, the checks below would prove nothing
    // about growing.
    ASSERT_GT(page.height(), 842);

    const SummaryPdfFile file = summaryPDF(data, Period::thisWeek, money());
    ASSERT_TRUE(file.written());
    const QString info = runTool(QStringLiteral("pdfinfo"), {file.path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // The width stays that of A4 and only the height follows the drawing.
    EXPECT_TRUE(info.contains(QStringLiteral("595 x %1 pts").arg(page.height()))) << info.toStdString();
    // The project added last must be in the text too, so the page wasn't cut at the old height.
    EXPECT_TRUE(runTool(QStringLiteral("pdftotext"), {file.path, QStringLiteral("-")}).contains(QStringLiteral("Project 59")));
}

// Slashes, backslashes, line breaks and tabs each become a dash, and so does each dot at the
// start, while later dots stay. In "../../etc/x" the two leading dots and the slash give "---",
// the next ".." is kept, and the remaining slashes give "-etc-x". The last case is cut to 125
// letters of two bytes each: with ".pdf" that is 254 bytes, while 126 letters would make 256 and
// pass the usual limit of 255 for a file name.
TEST_F(SummarySheetTest, NamesFromClientsStayOneFileInThePrivateFolder)
{
    const struct
    {
        QString text;
        QString name;
    } cases[] = {
        {QStringLiteral("Acme This week.pdf"), QStringLiteral("Acme This week.pdf")},
        {QStringLiteral("../../etc/x This week.pdf"), QStringLiteral("---..-etc-x This week.pdf")},
        {QStringLiteral(".hidden This week.pdf"), QStringLiteral("-hidden This week.pdf")},
        {QStringLiteral("A\\B\nC\tD.pdf"), QStringLiteral("A-B-C-D.pdf")},
        {QString(300, QChar(0x00E9)) + QStringLiteral(".pdf"), QString(125, QChar(0x00E9)) + QStringLiteral(".pdf")},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(fileNameFrom(entry.text), entry.name) << entry.text.toStdString();
    }

    m_acme.name = QStringLiteral("../Acme/..");
    // Acme was added first, so it is at index 0. The replacement keeps its id, and the summary
    // below still finds it.
    store().update([this](Database &db) { db.clients[0] = m_acme; });
    const SummaryData data = SummaryData::build(store(), Period::thisWeek, m_acme.id, now());
    const SummaryPdfFile file = summaryPDF(data, Period::thisWeek, money());
    ASSERT_TRUE(file.written()) << file.failure.toStdString();
    const QFileInfo written(file.path);
    // The client's name has to stay one path component: its slashes must neither create folders
    // nor lead out of the private one.
    EXPECT_EQ(written.fileName(), QStringLiteral("---Acme-.. This week.pdf"));
    EXPECT_TRUE(written.exists());
    // A folder of its own inside the temporary folder, that only the user may enter.
    EXPECT_EQ(QFileInfo(written.absolutePath()).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_NE(written.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // Masks out the owner's bits; what remains for group and others must be nothing.
    EXPECT_EQ(QFileInfo(written.absolutePath()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther
                                                                 | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup),
              QFile::Permissions());
}

// Goes through three saves: one dismissed, one that replaces an existing file, and one into a
// folder that refuses writes. The last has to leave the old file byte for byte and give a reason.
TEST_F(SummarySheetTest, SaveReplacesTheChosenFileOrLeavesItAndSaysWhy)
{
    const auto sheet = makeSheet(std::nullopt);
    const QString target = m_targets.filePath(QStringLiteral("summary.pdf"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old summary");
    old.close();

    m_answer.clear();
    sheet->savePDF();
    EXPECT_EQ(readBytes(target), QByteArray("old summary")) << "a dismissed dialog writes nothing";
    ASSERT_EQ(m_suggested.size(), 1);
    EXPECT_EQ(m_suggested.first(), documentsFolder() + QStringLiteral("/Your hours This week.pdf"));

    m_answer = target;
    sheet->savePDF();
    // A PDF begins with this signature, so the old text has been replaced from the first byte.
    EXPECT_TRUE(readBytes(target).startsWith("%PDF"));
    EXPECT_TRUE(m_warnings.isEmpty());

    // A folder that takes no writes keeps its file whole.
    const QString folder = m_targets.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString kept = folder + QStringLiteral("/summary.pdf");
    QFile::copy(target, kept);
    // Taken before the rights change, to compare with what is left after the refused save.
    const QByteArray before = readBytes(kept);
    QFile::setPermissions(m_targets.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    m_answer = kept;
    store().update([](Database &db) { db.projects[0].rate = 200; }); // the new PDF would differ
    {
        std::unique_ptr<OrdinaryUser> user;
        // Rights drop only when the file is chosen, so the steps before that run as usual and the
        // write after it is refused. The lambda refers to a local of this block, so the sheet must
        // not ask for a file again once the block has ended.
        sheet->setFileChooser([this, &user](QWidget *, const QString &) {
            user = std::make_unique<OrdinaryUser>();
            return m_answer;
        });
        sheet->savePDF();
    }
    // By now the block has ended and the former user is back. The owner gets write access again so
    // that the temporary folder can be cleared away.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readBytes(kept), before);
    ASSERT_EQ(m_warnings.size(), 1);
    EXPECT_TRUE(m_warnings.first().startsWith(QStringLiteral("Couldn't save summary.pdf: "))) << m_warnings.first().toStdString();
    // Longer than the fixed part, so a reason follows the colon. Its wording comes from the system
    // and isn't checked.
    EXPECT_GT(m_warnings.first().size(), QStringLiteral("Couldn't save summary.pdf: ").size());
    // Hidden files are listed too, so a temporary file left over from the refused save would show
    // up here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("summary.pdf")});
}

// Starts on last week, which has no sessions, so that the two blocks after the switch can only
// come from a rebuild.
TEST_F(SummarySheetTest, PickerLeavesOutTodayAndRebuildsOnChange)
{
    const auto sheet = makeSheet(std::nullopt, Period::lastWeek);
    QStringList titles;
    for (const QAction *item : sheet->periodMenu()->items()) {
        titles.append(item->text());
    }
    EXPECT_EQ(titles, (QStringList {QStringLiteral("This week"), QStringLiteral("Last week"), QStringLiteral("This month"),
                                    QStringLiteral("Last month"), QStringLiteral("This year"), QStringLiteral("Last year"),
                                    QStringLiteral("All time")}));
    EXPECT_TRUE(sheet->summary().blocks.isEmpty());

    // Index 0 is "This week", as the list above has just established.
    sheet->periodMenu()->items().at(0)->trigger();
    EXPECT_EQ(sheet->period(), Period::thisWeek);
    EXPECT_EQ(sheet->summary().blocks.size(), 2);
    EXPECT_TRUE(sheet->page()->drawing().texts().contains(QStringLiteral("All together")));

    // New data show at once.
    const Project extra = addProject(QStringLiteral("Extra"), [](Project &project) { project.rate = 10; });
    addSession(extra.id, local(3, 5, 10), local(3, 5, 11));
    // The drawing is fetched again after the store changed; nothing in the test asks the sheet to
    // refresh.
    EXPECT_TRUE(sheet->page()->drawing().texts().contains(QStringLiteral("Extra")));
}

TEST_F(SummarySheetTest, EmailButtonFollowsTheClientsAddress)
{
    const auto acme = makeSheet(m_acme.id);
    // Asks isHidden() because the sheet is never shown: isVisible() would be false here even for a
    // button that is on offer.
    ASSERT_FALSE(acme->emailButton()->isHidden());
    EXPECT_EQ(acme->emailButton()->text(), QStringLiteral("Email Acme…"));
    QTest::mouseClick(acme->emailButton(), Qt::LeftButton);
    ASSERT_EQ(m_mails.size(), 1);
    EXPECT_EQ(m_mails[0][0], QStringLiteral("ana@acme.example"));
    EXPECT_EQ(m_mails[0][1], QStringLiteral("Hours · This week · Mar 3, 2025 – Mar 5, 2025"));
    // The body is the same text that the copy button puts on the clipboard.
    EXPECT_EQ(m_mails[0][2], summaryText(store(), acme->summary()));
    EXPECT_EQ(QFileInfo(m_mails[0][3]).fileName(), QStringLiteral("Acme This week.pdf"));
    // The attachment must already be a complete file on disk when the mail program is handed its
    // path.
    EXPECT_TRUE(readBytes(m_mails[0][3]).startsWith("%PDF"));

    EXPECT_TRUE(makeSheet(m_beta.id)->emailButton()->isHidden()) << "a client without address";
    EXPECT_TRUE(makeSheet(std::nullopt)->emailButton()->isHidden());

    // The client goes while the sheet is open: its title falls back and the button goes too.
    store().update([](Database &db) { db.clients.removeFirst(); });
    EXPECT_TRUE(acme->emailButton()->isHidden());
    EXPECT_EQ(acme->summary().title, QStringLiteral("Your hours"));
}

TEST_F(SummarySheetTest, KeysAndCopy)
{
    const auto sheet = makeSheet(std::nullopt);
    sheet->show();
    // m_answer is empty, so Return gets as far as the file dialog and writes nothing. The sheet
    // has to stay open after that dismissed save.
    QTest::keyClick(sheet.get(), Qt::Key_Return);
    EXPECT_EQ(m_suggested.size(), 1) << "Return saves";
    EXPECT_TRUE(sheet->isVisible());

    // A known text beforehand, so a click that copied nothing can't pass on what an earlier test
    // left behind.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    QTest::mouseClick(sheet->findChild<QAbstractButton *>(QStringLiteral("copyText")), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), summaryText(store(), sheet->summary()));
    // One entry for the copy alone; the dismissed save before it gave no feedback.
    EXPECT_EQ(m_haptics.performed(), QStringList {QStringLiteral("alignment")});

    QSignalSpy finished(sheet.get(), &QDialog::finished);
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    EXPECT_EQ(finished.count(), 1) << "Escape closes";
    EXPECT_FALSE(sheet->isVisible());
}

// The sheet over sample data, for a look by eye.
TEST_F(SummarySheetTest, RenderSheet)
{
    const auto sheet = makeSheet(std::nullopt);
    sheet->show();
    ASSERT_TRUE(waitUntil([&] { return sheet->isVisible(); }));
    EXPECT_TRUE(sheet->grab().save(QDir(testHome()).filePath(QStringLiteral("summary-sheet.png"))));
    // The second picture shows the sheet for a client with an address, which is the case where the
    // email button appears.
    const auto acme = makeSheet(m_acme.id);
    acme->show();
    EXPECT_TRUE(acme->grab().save(QDir(testHome()).filePath(QStringLiteral("summary-sheet-client.png"))));
}

// A sheet closed from elsewhere while its save dialog runs (a new summary asked for from the
// tray, say) is deleted with the dialog in it: the choice ends empty, nothing is freed twice.
TEST(SaveFileDialog, ParentDeletedWhileTheDialogRunsEndsWithoutAChoice)
{
    // A plain pointer, because the timer below deletes the widget while the dialog is still
    // running; an owner in this scope would delete it again.
    auto *sheet = new QWidget;
    sheet->show();
    // Has to be queued before the call below, which blocks until the dialog ends. The timer then
    // fires inside the dialog's own event loop.
    QTimer::singleShot(0, sheet, [sheet] {
        // Shows that the dialog is open and a child of the sheet, so deleting the sheet takes it
        // along. A failed assertion leaves only the lambda, and the sheet is then not deleted.
        ASSERT_TRUE(sheet->findChild<QFileDialog *>());
        delete sheet;
    });
    // The call has to return although both its parent and its dialog are gone, and an empty path
    // is the same answer a dismissed dialog gives.
    EXPECT_TRUE(chooseFileToSave(sheet, QStringLiteral("Save PDF"), QDir::temp().filePath(QStringLiteral("a.pdf")),
                                 QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"))
                    .isEmpty());
}

} // namespace wl::test
