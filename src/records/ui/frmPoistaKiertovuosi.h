#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// "Poista vuosi": the year whose entries go from every base parcel of the
// rotation. Its opener keeps it and fills it again for each use.
class frmPoistaKiertovuosi : public QDialog {
    Q_OBJECT
public:
    explicit frmPoistaKiertovuosi(QWidget* parent = nullptr);

    // Lists the years in the given order with the first chosen and asks
    // modally; the year when the user confirmed its deletion, else an empty text.
    QString PoistaVuosi(const QStringList& rcolVuodet);

    QListWidget* lstVuodet;
    QPushButton* cmdPoista;
    QPushButton* cmdPeruuta;

private:
    void poista();
};
