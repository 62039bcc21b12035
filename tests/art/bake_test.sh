#!/bin/bash
# The art kit and its baking are Python, and so are their tests.
exec /usr/bin/python3 -B -m unittest discover --start-directory "$(dirname "$0")"
