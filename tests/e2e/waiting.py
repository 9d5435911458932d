"""Bounded waiting for a condition, the only way the end-to-end scenarios wait."""

import time


class WaitTimeout(AssertionError):
    """A condition did not come true in time; reported as a test failure."""


def wait_until(condition, timeout, what, interval=0.25):
    """Calls condition() until it returns a true value and returns that value.

    Fails with WaitTimeout (naming `what` and the last value seen) once `timeout`
    seconds have passed."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = condition()
        if last:
            return last
        if time.monotonic() >= deadline:
            raise WaitTimeout(f"after {timeout:.0f} s still waiting for {what} (last seen: {last!r})")
        time.sleep(interval)
