// libFuzzer's start-up hook, built into every target: strtod and printf are the reference only in
// the C locale.

#include "disagreement.h"
#include "reference_number_text.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!fuzz::inCLocale())
        fuzz::disagree("not in the C locale: strtod and printf are no reference there");
    return 0;
}
