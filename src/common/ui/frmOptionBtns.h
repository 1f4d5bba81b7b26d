#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QGroupBox;
class QPushButton;
class QRadioButton;

// Asks the user to choose one of a few options.
class frmOptionBtns : public QDialog {
    Q_OBJECT
public:
    explicit frmOptionBtns(QWidget* parent = nullptr);

    // Shows the question with one option button per text; true when the user
    // accepted with an option chosen, whose index then goes to `paluuarvo`.
    static bool ValittuPainike(const QString& lomakkeenOtsikko, const QStringList& painikkeidenOtsikot,
                               qint16& paluuarvo, QWidget* parent = nullptr);

    QGroupBox* fraKehys;
    QList<QRadioButton*> optOptionBtn;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdPeruuta;
};
