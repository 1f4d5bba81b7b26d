#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace records::ui {

// The ledger page "Kalkki,hivenet": the realised liming and trace elements. The
// plan window puts the parcel's liming plan and its commands at the top (suunnitelma).
class Kalkkisivu : public QWidget {
    Q_OBJECT
public:
    explicit Kalkkisivu(QWidget* parent = nullptr);

    QVBoxLayout* suunnitelma;
    QLineEdit* txtToteutettuKalkitus;
    QLineEdit* txtKalkittuVuonna;
    QLineEdit* txtToteutettuHivLan;
    QLineEdit* txtHivLanVuonna;
    QPushButton* cmdKalSuToteutettu;  // "Sunnitelmasta" beside the liming
    QPushButton* cmdKirjanpLanSusta2; // "Sunnitelmasta" beside the trace elements
};

} // namespace records::ui
