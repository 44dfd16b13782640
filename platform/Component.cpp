// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Components, the things a form description creates and names, and their events.
#include "platform/Component.h"

#include "platform/FormDescription.h"

namespace {
ExceptionReport exceptionReport;
}

void SetExceptionReport(ExceptionReport report) {
    exceptionReport = std::move(report);
}

void ReportException(const Exception& error) {
    if (exceptionReport)
        exceptionReport(error);
}

void TComponent::SetProperty(const DescriptionProperty& property) {
    throw Exception("unknown property " + property.name);
}

bool TComponent::AssignEvent(std::string_view, const EventHandler&) {
    return false;
}

bool TComponent::HasEvent(std::string_view) const {
    return false;
}
