#pragma once

#include "sdk/core/PMString.h"

/// Messages to the user. The host translates the strings that are marked translatable.
class CAlert {
public:
    static void InformationAlert(const PMString& message);

    /// Shows `message` with the buttons that are not empty, and returns the number of the one chosen,
    /// from 1. What the host makes of the two values is not known to us.
    static int16_t ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                              const PMString& button3, int16_t firstValue, int16_t secondValue);
};
