/*
 * Checks that ErrorSentence adds a full stop to a message only where it lacks one, so that an
 * empty message becomes a lone full stop.
 */
#include "text/error_sentence.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ErrorSentenceTest, EndsWithOneFullStop) {
    const struct {
        std::u16string Given;
        std::u16string Said;
    } cases[] = {
        {u"Delenie nulou", u"Delenie nulou."},
        {u"'+' is not a valid floating point value.", u"'+' is not a valid floating point value."},
        {u"", u"."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorSentence(c.Given), c.Said);
    }
}

}  // namespace
