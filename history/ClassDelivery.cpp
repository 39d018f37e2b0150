/*
 * Wires the answer history to a courier according to the settings file read at construction. A
 * configured file turns the history's outbox on. A usable file also sets the machine name, makes
 * the courier, passes on the problem handler and wakes the courier on each recorded answer.
 * start() then runs the courier, or reports the file's problem once.
 */
#include "history/ClassDelivery.h"

ClassDelivery::ClassDelivery(AnswerHistory &history, const QString &configPath,
                             ProblemHandler problem)
    : ClassDelivery(history, configPath, std::move(problem), ClassCourier::Timing{})
{}

ClassDelivery::ClassDelivery(AnswerHistory &history, const QString &configPath,
                             ProblemHandler problem, ClassCourier::Timing timing)
    : m_config(ClassServerConfig::read(configPath)), m_problem(std::move(problem))
{
    if (!m_config.configured())
        return;
    // Even with settings that cannot be used yet, every record waits for the server: the
    // administrator's fix delivers them all.
    history.setOutbox(true);
    if (!m_config.usable())
        return;
    history.setMachine(m_config.machine());
    m_courier = std::make_unique<ClassCourier>(m_config, history.filePath(), timing);
    m_courier->setProblemHandler(m_problem);
    // The handler holds the raw pointer that m_courier owns, and calls wake(), which returns at
    // once.
    history.setRecordedHandler([courier = m_courier.get()] { courier->wake(); });
}

void ClassDelivery::start()
{
    if (m_courier)
        m_courier->start();
    else if (m_config.configured() && m_problem)
        m_problem(m_config.problem());
}
