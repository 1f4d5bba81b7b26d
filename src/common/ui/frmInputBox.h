#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a one-line text answer.
class frmInputBox : public QDialog {
    Q_OBJECT
public:
    explicit frmInputBox(QWidget* parent = nullptr);

    // The typed answer when accepted, the empty text otherwise.
    static QString Vastaus(const QString& kehote, const QString& otsikko = QString(), QWidget* parent = nullptr);

    QLabel* lblKehote;
    QLineEdit* txtVastaus;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdPeruuta;
};
