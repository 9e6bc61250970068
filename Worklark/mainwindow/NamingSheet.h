#pragma once

#include "texts/Blanks.h"

#include "NameRequest.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace wl {


// Asks for one name: a field and "Save" / "Cancel". Saving runs the request's
// action with the trimmed name, unless nothing is left after trimming.
class NamingSheet : public QDialog
{
    Q_OBJECT
public:
    explicit NamingSheet(QWidget *parent = nullptr);

    // Replaces the pending request (and the shown title and text).
    void setRequest(const std::optional<NameRequest> &request);
    const std::optional<NameRequest> &request() const { return m_request; }

    QLineEdit *field() const { return m_field; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }

Q_SIGNALS:
    // The sheet closed for any reason; the request is gone.
    void closed();

protected:
    void done(int result) override;

private:
    void save();

    std::optional<NameRequest> m_request;
    QLabel *m_title;
    QLineEdit *m_field;
    QPushButton *m_save;
    QPushButton *m_cancel;
};

} // namespace wl
