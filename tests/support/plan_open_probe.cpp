// Opens a plan for writing as the plan window does, from a process of its own:
// run by root it first becomes the user "nobody", so that tests meet files and
// folders of another user. Usage: plan_open_probe <plan>
// Prints "opened" or "refused" (or "nouser" when it cannot change its user),
// then the text of each message the open showed.
#include "common/Presenter.h"
#include "plandb/WritablePlan.h"

#include <QStringList>
#include <cstdio>
#include <unistd.h>

namespace {

class Printer : public common::Presenter {
public:
    common::Answer show(const common::Message& message) override
    {
        texts << message.text;
        return common::Answer::Ok;
    }
    QStringList texts;
};

constexpr uid_t Nobody = 65534;

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: plan_open_probe <plan>\n", stderr);
        return 2;
    }
    if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) {
        std::puts("nouser");
        return 3;
    }
    Printer printer;
    common::setPresenter(&printer);
    const auto plan = plandb::WritablePlan::open(QString::fromLocal8Bit(argv[1]));
    std::puts(plan ? "opened" : "refused");
    for (const QString& text : printer.texts)
        std::puts(text.toUtf8().constData());
    return plan ? 0 : 1;
}
