"""Every bundled picture by address: a function that returns its Canvas."""

PICTURES = {}


def picture(address):
    def register(function):
        PICTURES[address] = function
        return function
    return register


from pictures import animals, flowers, houses, patterns  # noqa: E402,F401
