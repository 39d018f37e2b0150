#pragma once

#include "history/AnswerHistory.h"
#include "history/ClassCourier.h"
#include "history/ClassServerConfig.h"

#include <functional>
#include <memory>

// The answer history's way to a class server, when the school's administrator has configured
// one: the history keeps each record in its outbox as well, records the machine's name, and a
// courier delivers the outbox. Without the settings file nothing changes. A settings file that
// cannot be used, or a server that refuses it, is told once to whoever starts the program; the
// outbox keeps everything meanwhile.
class ClassDelivery
{
public:
    using ProblemHandler = std::function<void(const QString &message)>;

    // Sets history up before it opens, from the settings file at configPath.
    ClassDelivery(AnswerHistory &history, const QString &configPath, ProblemHandler problem);
    ClassDelivery(AnswerHistory &history, const QString &configPath, ProblemHandler problem,
                  ClassCourier::Timing timing);

    // Starts the courier, or tells the settings file's problem.
    void start();

    const ClassServerConfig &config() const { return m_config; }
    // The courier, when there is one to start.
    const ClassCourier *courier() const { return m_courier.get(); }

private:
    const ClassServerConfig m_config;
    ProblemHandler m_problem;
    std::unique_ptr<ClassCourier> m_courier;
};
