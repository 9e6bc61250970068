/*
 * Edits a private copy of the request, so typing changes nothing outside until save() hands the
 * trimmed name to the action. setRequest fills the sheet, and closing through done() drops the
 * request and then emits closed().
 */
#include "NamingSheet.h"

#include "texts/Blanks.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wl {

NamingSheet::NamingSheet(QWidget *parent)
    : QDialog(parent)
    , m_title(new QLabel(this))
    , m_field(new QLineEdit(this))
{
    setObjectName(QStringLiteral("namingSheet"));
    setWindowModality(Qt::WindowModal);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setTextFormat(Qt::PlainText);
    m_field->setPlaceholderText(tr("Name"));
    m_field->setAccessibleName(tr("Name"));
    m_field->setMinimumWidth(240);
    // textEdited reports typing but not setText, so filling the field in setRequest does not write
    // back into the request.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_request) {
            m_request->name = text;
        }
    });

    auto *buttons = new QDialogButtonBox(this);
    m_cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_save = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    m_save->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &NamingSheet::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    auto *form = new QFormLayout;
    form->addRow(tr("Name"), m_field);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void NamingSheet::setRequest(const std::optional<NameRequest> &request)
{
    m_request = request;
    const QString title = request ? request->title : QString();
    m_title->setText(title);
    setWindowTitle(title);
    m_field->setText(request ? request->name : QString());
    m_field->selectAll();
}

// The action runs before accept(), because done() discards the request. A name of blanks only,
// such as three spaces, closes the sheet without running it.
void NamingSheet::save()
{
    if (m_request) {
        const QString name = trimBlanks(m_request->name);
        if (!name.isEmpty() && m_request->action) {
            m_request->action(name);
        }
    }
    accept();
}

// Accepting and rejecting both end here. The request goes first, so handlers of the dialog's own
// signals find none, and closed() comes last.
void NamingSheet::done(int result)
{
    m_request.reset();
    QDialog::done(result);
    Q_EMIT closed();
}

} // namespace wl

#include "moc_NamingSheet.cpp"
