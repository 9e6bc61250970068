#pragma once

#include "tracking/TrackerQuestions.h"

#include <QWidget>

class QLabel;

namespace wl {

class AppCatalog;
class CapsuleButton;
class Store;
class Tracker;

// Offers to make an application the user keeps switching to a helper of the project.
class AppSuggestionCard : public QWidget
{
    Q_OBJECT
public:
    AppSuggestionCard(Store *store, Tracker *tracker, const AppSuggestion &offer, AppCatalog *catalog = nullptr,
                      QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QLabel *lineLabel() const { return m_line; }
    CapsuleButton *dismissButton() const { return m_dismiss; }
    CapsuleButton *addButton() const { return m_add; }

private:
    QLabel *m_title;
    QLabel *m_line;
    CapsuleButton *m_dismiss;
    CapsuleButton *m_add;
};

} // namespace wl
