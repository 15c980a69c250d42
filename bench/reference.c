/* What the program's cost is measured against: a C program that makes
   the same two writes. */
#include <unistd.h>

static const char announcement[] =
    "Поиск значения \"Makefile\" в срезе [\"Test.conf\" \"util.go\" \"Makefile\" \"misc.go\" \"main.go\"]\n";
static const char result[] = "Результат поиска: \"Makefile\" в срезе files на позиции [3]\n";

int main(void)
{
    (void)!write(STDOUT_FILENO, announcement, sizeof announcement - 1);
    (void)!write(STDOUT_FILENO, result, sizeof result - 1);
    return 0;
}
